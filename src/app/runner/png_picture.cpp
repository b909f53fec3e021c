// A page as an 8-bit paletted PNG: its colour indexes as they are and its whole colour table.
#include "app/runner/png_picture.h"

#include <png.h>
#include <array>
#include <cstring>

#include "fault/runtime_fault.h"

namespace vyrex {

std::string PngBytes(const PagePicture& page) {
    std::array<uint8_t, 3 * 256> palette{};
    for (size_t i = 0; i < page.colours.size(); ++i)
        for (size_t c = 0; c < 3; ++c) palette[3 * i + c] = StoredLevel(page.colours[i][c]);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(page.width);
    image.height = static_cast<png_uint_32>(page.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    // Every entry is written, used or not, so the file keeps the whole table.
    image.colormap_entries = 256;
    // The bound holds for any picture, so one pass of the compressor is enough.
    std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = bytes.size();
    const int ok =
        png_image_write_to_memory(&image, bytes.data(), &size, 0, page.pixels.data(), page.width, palette.data());
    const std::string reason = image.message;
    png_image_free(&image);
    if (!ok) throw RuntimeFault("Cannot make the PNG picture", reason);
    bytes.resize(size);
    return bytes;
}

}  // namespace vyrex
