// The help text of vyrex-headless: its options and every input-script command, one line each.
#pragma once
#include <string_view>

namespace vyrex {

std::string_view HeadlessUsage();

}  // namespace vyrex
