// Reading back the PNG and GIF files the programs write, through libpng and giflib themselves.
#include "support/picture_decoding.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

namespace vyrex {

namespace {

// Decodes PNG, GIF and BMP pictures held in strings into plain structures that tests can compare.
// This is the read position that both library callbacks share: it borrows the string, which must
// outlive the decoding, and moves on with every read. GIF frames and program pages both end up as
// 0xRRGGBB values, so they can be compared directly. A picture that can't be read is reported as a
// test failure, and the caller gets an empty or unfilled result.
struct ByteSource {
    const std::string* bytes;
    size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
    // The position never passes the size, so the subtraction can't wrap. png_error does not
    // return: it jumps back to the setjmp in ReadPng.
    if (source->bytes->size() - source->at < length) png_error(png, "past the end of the file");
    std::memcpy(out, source->bytes->data() + source->at, length);
    source->at += length;
}

// Only plain data lives in this frame, since libpng leaves it by longjmp on an error.
bool ReadPng(png_structp png, png_infop info, ByteSource* source, DecodedPng* out) {
    // setjmp returns 0 when first called and nonzero when libpng jumps back here after an error.
    // It must stand before the first call that can fail.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, ReadPngBytes);
    png_read_info(png, info);
    out->width = png_get_image_width(png, info);
    out->height = png_get_image_height(png, info);
    out->bitDepth = png_get_bit_depth(png, info);
    out->colourType = png_get_color_type(png, info);
    png_colorp palette = nullptr;
    int entries = 0;
    if (png_get_PLTE(png, info, &palette, &entries) == PNG_INFO_PLTE)
        for (int i = 0; i < entries; ++i) out->palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
    out->hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const size_t rowBytes = png_get_rowbytes(png, info);
    // The rows lie one after another without gaps, each as many bytes as libpng reports, so row y
    // starts at y * rowBytes.
    out->pixels.resize(rowBytes * out->height);
    for (uint32_t y = 0; y < out->height; ++y) png_read_row(png, out->pixels.data() + y * rowBytes, nullptr);
    png_read_end(png, nullptr);
    return true;
}

// Unlike the PNG reader this one hands over what is left and returns the smaller count, from which
// giflib sees that the data has ended.
int ReadGifBytes(GifFileType* gif, GifByteType* out, int length) {
    auto* source = static_cast<ByteSource*>(gif->UserData);
    const size_t count = std::min(static_cast<size_t>(length), source->bytes->size() - source->at);
    std::memcpy(out, source->bytes->data() + source->at, count);
    source->at += count;
    return static_cast<int>(count);
}

bool LoopsForever(const SavedImage& first) {
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& name = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        // The loop count sits in the sub-block after the 11-byte name: a 1, then the count with
        // its low byte first. A count of 0 means endless, so 1, 0, 0 loops forever and 1, 3, 0
        // does not.
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 && data.Bytes[0] == 1)
            return data.Bytes[1] == 0 && data.Bytes[2] == 0;
    }
    return false;
}

// The screen is passed from frame to frame, so a frame covering only part of it keeps the earlier
// pixels around it. The disposal mode is recorded but not carried out, and each index is painted
// as a colour, a transparent one included.
GifFrame DrawFrame(GifFileType* gif, int index, std::vector<uint32_t>& screen) {
    const SavedImage& image = gif->SavedImages[index];
    const GifImageDesc& desc = image.ImageDesc;
    GifFrame frame;
    frame.left = desc.Left;
    frame.top = desc.Top;
    frame.width = desc.Width;
    frame.height = desc.Height;
    frame.localColours = desc.ColorMap != nullptr;
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif, index, &control) == GIF_OK) {
        frame.delay = control.DelayTime;
        frame.disposal = control.DisposalMode;
    }
    // A frame's own colour table takes precedence over the one shared by the whole file.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    // The frame must fit the screen, because the loop below writes by computed index without
    // further checks.
    if (!map || desc.Left < 0 || desc.Top < 0 || desc.Left + desc.Width > gif->SWidth ||
        desc.Top + desc.Height > gif->SHeight) {
        ADD_FAILURE() << "frame " << index << " has no colour table or lies off the screen";
        return frame;
    }
    for (int y = 0; y < desc.Height; ++y)
        for (int x = 0; x < desc.Width; ++x) {
            const GifColorType c = map->Colors[image.RasterBits[y * desc.Width + x]];
            screen[static_cast<size_t>((desc.Top + y) * gif->SWidth + desc.Left + x)] =
                uint32_t{c.Red} << 16 | uint32_t{c.Green} << 8 | c.Blue;
        }
    // A copy, since the next frame goes on painting the same screen.
    frame.screen = screen;
    return frame;
}

}  // namespace

DecodedPng DecodePng(const std::string& bytes) {
    DecodedPng out;
    ByteSource source{&bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool ok = ReadPng(png, info, &source, &out);
    png_destroy_read_struct(&png, &info, nullptr);
    EXPECT_TRUE(ok) << "libpng could not read the picture";
    // After an error out may be half filled, so an empty picture is returned in its place.
    return ok ? out : DecodedPng{};
}

DecodedGif DecodeGif(const std::string& bytes) {
    ByteSource source{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadGifBytes, &error);
    EXPECT_NE(gif, nullptr) << GifErrorString(error);
    // EXPECT_NE does not end the function, so the null handle has to be turned away here.
    if (!gif) return {};
    DecodedGif out;
    if (DGifSlurp(gif) != GIF_OK) {
        ADD_FAILURE() << "giflib could not read the animation: " << GifErrorString(gif->Error);
        DGifCloseFile(gif, nullptr);
        return {};
    }
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    // The count is tested first, as a file without images has no SavedImages[0] to look at.
    out.loopsForever = gif->ImageCount > 0 && LoopsForever(gif->SavedImages[0]);
    std::vector<uint32_t> screen(static_cast<size_t>(gif->SWidth) * static_cast<size_t>(gif->SHeight), 0);
    for (int i = 0; i < gif->ImageCount; ++i) out.frames.push_back(DrawFrame(gif, i, screen));
    DGifCloseFile(gif, nullptr);
    return out;
}

std::vector<uint32_t> PageColours(const PagePicture& page) {
    std::vector<uint32_t> colours(page.pixels.size());
    for (size_t i = 0; i < page.pixels.size(); ++i) {
        const auto& c = page.colours[page.pixels[i]];
        // Packed in the same order as in DrawFrame, red highest, after StoredLevel has converted
        // each colour level.
        colours[i] = uint32_t{StoredLevel(c[0])} << 16 | uint32_t{StoredLevel(c[1])} << 8 | StoredLevel(c[2]);
    }
    return colours;
}

PagePicture DecodeBmp(const std::string& bmp) {
    PagePicture page;
    page.width = kPageWidth;
    page.height = kPageHeight;
    EXPECT_EQ(bmp.size(), 1078u + size_t{kPageWidth} * kPageHeight) << "not a headless shot";
    // The 1078 bytes are the 14-byte file header, the 40-byte info header and 256 palette entries
    // of 4 bytes. Any other size returns before the fixed offsets below could run past the end.
    if (bmp.size() != 1078u + size_t{kPageWidth} * kPageHeight) return page;
    for (size_t i = 0; i < 256; ++i)
        for (size_t c = 0; c < 3; ++c)
            page.colours[i][c] = static_cast<uint8_t>(static_cast<uint8_t>(bmp[54 + 4 * i + 2 - c]) / 4);
    page.pixels.resize(size_t{kPageWidth} * kPageHeight);
    // The file stores the bottom row first, so page row 0 comes from the last row of the file.
    for (size_t y = 0; y < kPageHeight; ++y)
        std::memcpy(page.pixels.data() + y * kPageWidth, bmp.data() + 1078 + (kPageHeight - 1 - y) * kPageWidth,
                    kPageWidth);
    return page;
}

}  // namespace vyrex
