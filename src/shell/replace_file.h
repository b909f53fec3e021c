// Replacing a file whole: written beside it under a temporary name, then renamed over it.
#pragma once
#include <functional>
#include <string>
#include <string_view>

// Writes bytes to path so that path holds either its old contents or all of the new ones,
// never a truncated or mixed file. A failure throws RuntimeFault and leaves path untouched.
void ReplaceFile(const std::string& path, std::string_view bytes);

// Test hook standing in for a full or write-protected disk: when set and returning true for
// a path, the write of that path fails as a real one would.
void SetWriteFailureForTesting(std::function<bool(const std::string& path)> failWrite);
