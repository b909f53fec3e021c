// SHA-256 through the browser's own Web Crypto, for a recording's header.
#pragma once
#include <optional>
#include <string>

namespace vyrex {

// The SHA-256 of bytes in lower-case hex; none where the browser has no Web Crypto, as a page
// served over plain http from another machine has none.
std::optional<std::string> Sha256Hex(const std::string& bytes);

}  // namespace vyrex
