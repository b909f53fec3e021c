// A file stream's buffer taking over an open descriptor, reading and writing it as a file it opened itself.
#pragma once
#include <fstream>

#include "files/descriptor.h"

namespace vyrex {

// The buffer (closed before) reads and writes fd as it would a file it opened itself in mode, and
// owns it from then on; false, with fd closed, when it cannot take it.
bool AttachDescriptor(std::filebuf& buffer, Descriptor fd, std::ios::openmode mode);

}  // namespace vyrex
