// A file stream's buffer taking over an open descriptor, reading and writing it as a file it opened itself.
#include "files/descriptor_stream.h"

#include <utility>
#if defined(__GLIBCXX__)
#include <ext/stdio_filebuf.h>
#endif

namespace vyrex {

// Neither library can hand a descriptor to a file buffer in standard C++. Both open a file by
// name through the C library's FILE and then read it through that alone, and each offers the same
// on a descriptor, so the buffer reads byte for byte as it did when it opened the name itself.
bool AttachDescriptor(std::filebuf& buffer, Descriptor fd, std::ios::openmode mode) {
    if (buffer.is_open()) buffer.close();
#if defined(__GLIBCXX__)
    __gnu_cxx::stdio_filebuf<char> attached(fd.get(), mode);
    if (!attached.is_open()) return false;
    fd.Release();
    // The move hands the file over: the stream's own buffer owns it, the one here is left closed.
    buffer = std::move(static_cast<std::filebuf&>(attached));
    return buffer.is_open();
#elif defined(_LIBCPP_VERSION)
    if (!buffer.__open(fd.get(), mode)) return false;
    fd.Release();
    return true;
#else
#error "no way to hand a descriptor to a file buffer in this C++ library"
#endif
}

}  // namespace vyrex
