// Whether a write that file permissions forbid ends in the game's fault, as any user, root too.
#pragma once
#include <functional>

namespace vyrex {

// Whether action ends in a RuntimeFault where file permissions stop a write. Root writes through
// any permission, so under root action runs in a child process that has become the nobody user
// (the parent sees none of the child's changes to memory, only to files); under any other user
// it runs here.
bool FaultsWherePermissionsHold(const std::function<void()>& action);

}  // namespace vyrex
