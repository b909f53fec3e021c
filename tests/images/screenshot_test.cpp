// The screenshot writer: names, header fields, palette, pixel rows, and replacing old files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "display/colour_table.h"
#include "display/modes.h"
#include "display/pages.h"
#include "fault/runtime_fault.h"
#include "files/staged_file.h"
#include "images/screenshot.h"
#include "support/test_support.h"

namespace vyrex {

namespace {

// Takes screenshots of prepared games and checks the file against offsets worked out by hand:
// header fields, palette from byte 54, pixel rows from byte 1078. StandardShot makes the
// full-screen picture and reads it back, and LittleEndian decodes its header numbers. The later
// tests turn to what surrounds the bytes: the name and the counter, an old file of the same name,
// a failed write, and input files left open.
constexpr size_t kStandardFileSize = 484282;

// The lowest byte comes first, so 0x36 0x04 reads as 0x0436 = 1078. Without the inner cast to
// uint8_t a signed char above 0x7F would be sign-extended and set the higher bits too.
uint32_t LittleEndian(const std::string& bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
    return value;
}

std::string StandardShot(Game& g, float counter = 0) {
    // An empty name makes WriteScreenshot build one from the counter and hand it back here. It has
    // no folder part, so the caller needs a live ScratchFolder for the file to land in.
    std::string name;
    WriteScreenshot(g, name, 0, 0, 800, 600, 8, counter);
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(Screenshot, HeaderFieldsOfTheStandardRectangleInEitherCornerOrder) {
    struct Field {
        size_t offset, size;
        uint32_t value;
    };
    // Both corners count, so 0 to 800 and 0 to 600 make 801 by 601 pixels. A row of 801 bytes is
    // padded to 804, 804 x 601 = 483204, and the 1078 bytes before the pixels bring the file to
    // 484282.
    const Field fields[] = {
        {2, 4, kStandardFileSize},
        {6, 2, 0},
        {8, 2, 0},
        {10, 4, 1078},
        {14, 4, 40},
        {18, 4, 801},
        {22, 4, 601},
        {26, 2, 1},
        {28, 2, 8},
        {30, 4, 0},
        {34, 4, 483204},
        {38, 4, 0},
        {42, 4, 0},
        {46, 4, 0},
        {50, 4, 0},
    };
    ScratchFolder folder;
    for (const bool reversed : {false, true}) {
        TestGame t;
        std::string name = "shot.bmp";
        float counter = 0;
        if (reversed) WriteScreenshot(t.g(), name, 800, 600, 0, 0, 8, counter);
        else WriteScreenshot(t.g(), name, 0, 0, 800, 600, 8, counter);
        const std::string bytes = folder.Read("shot.bmp");
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        ASSERT_EQ(bytes.size(), kStandardFileSize);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        for (const Field& f : fields)
            EXPECT_EQ(LittleEndian(bytes, f.offset, f.size), f.value) << "offset " << f.offset;
        EXPECT_FLOAT_EQ(counter, 0);  // a name was given: the counter is left alone
    }
}

TEST(Screenshot, PaletteIsTheColourTableTimesFourInBlueGreenRedOrder) {
    ScratchFolder folder;
    TestGame t;
    SetPaletteEntry(t.g().video, 5, 63, 0, 0);
    SetPaletteEntry(t.g().video, 255, 1, 2, 3);
    const std::string bytes = StandardShot(t.g());
    // Red 63 x 4 = 252 = 0xFC comes third, after blue and green. The length 4 is given because a
    // plain C string would end at the first zero byte.
    EXPECT_EQ(bytes.substr(54 + 5 * 4, 4), std::string("\0\0\xFC\0", 4));
    EXPECT_EQ(bytes.substr(54 + 255 * 4, 4), std::string("\x0C\x08\x04\0", 4));
    EXPECT_EQ(bytes.substr(54, 4), std::string(4, '\0'));
}

TEST(Screenshot, RowsBottomUpHoldTheActivePageWithTheColumnAndRowPastTheScreenAtZero) {
    ScratchFolder folder;
    TestGame t;
    Game& g = t.g();
    int16_t depth = 8;
    SetMode800x600(g.video, g.machine, depth);
    SetActivePage(g.video, 1);
    const size_t pitch = g.video.modeInfo.BytesPerScanLine;
    // The sum is cut to one byte. A step in x changes it by 7 and a step in y by 13, so a picture
    // shifted by one column or row does not match.
    const auto colourAt = [](size_t x, size_t y) { return static_cast<uint8_t>(x * 7 + y * 13 + 1); };
    for (size_t y = 0; y < 600; ++y) {
        for (size_t x = 0; x < 800; ++x) {
            g.video.memory[y * pitch + x] = 0xAA;  // the page on show must not be read
            g.video.memory[(600 + y) * pitch + x] = colourAt(x, y);
        }
    }
    const std::string bytes = StandardShot(g);
    ASSERT_EQ(bytes.size(), kStandardFileSize);
    // Stored row 0 is y 600, below the screen, stored row 1 is y 599 and stored row 600 is y 0. Of
    // the 804 bytes in a row, 800 are screen pixels, one is the column x 800 and three are
    // padding.
    const auto fileByte = [&](size_t x, size_t storedRow) { return uint8_t(bytes[1078 + storedRow * 804 + x]); };
    for (size_t x = 0; x < 804; ++x) ASSERT_EQ(fileByte(x, 0), 0) << "bottom row, x " << x;
    for (size_t storedRow = 1; storedRow <= 600; ++storedRow) {
        const size_t y = 600 - storedRow;
        for (size_t x = 0; x < 800; ++x) ASSERT_EQ(fileByte(x, storedRow), colourAt(x, y)) << x << "," << y;
        for (size_t x = 800; x < 804; ++x) ASSERT_EQ(fileByte(x, storedRow), 0) << "past the screen, y " << y;
    }
}

TEST(Screenshot, NamesComeFromTheCounterAsPlainDigits) {
    struct Case {
        float counter;
        const char* name;
        float counterAfter;
    };
    // Floats near 1e30 lie far more than 1 apart, so one more leaves that counter unchanged, and
    // its name spells out the float's exact value. NaN is named as 0 and stays NaN.
    const Case cases[] = {
        {0, "vyrex0.BMP", 1},
        {2, "vyrex2.BMP", 3},
        {1e30f, "vyrex1000000015047466219876688855040.BMP", 1e30f},
        {std::numeric_limits<float>::quiet_NaN(), "vyrex0.BMP", std::numeric_limits<float>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        TestGame t;
        std::string name;
        float counter = c.counter;
        WriteScreenshot(t.g(), name, 0, 0, 3, 3, 8, counter);
        EXPECT_EQ(name, c.name);
        EXPECT_TRUE(std::filesystem::exists(c.name)) << c.name;
        // NaN is unequal even to itself, so EXPECT_FLOAT_EQ would fail on it.
        if (std::isnan(c.counterAfter)) EXPECT_TRUE(std::isnan(counter));
        else EXPECT_FLOAT_EQ(counter, c.counterAfter);
    }
}

TEST(Screenshot, ALongerOldFileIsReplacedCompletely) {
    ScratchFolder folder;
    folder.Write("vyrex0.BMP", std::string(600000, 'x'));
    TestGame t;
    const std::string bytes = StandardShot(t.g());
    ASSERT_EQ(bytes.size(), kStandardFileSize);
    // The search starts at the pixels because a palette byte can itself be 120, the code of 'x',
    // from a colour value of 30.
    EXPECT_EQ(bytes.find('x', 1078), std::string::npos);
}

TEST(Screenshot, AFailedWriteIsAFaultAndLeavesTheOldFileByteForByte) {
    ScratchFolder folder;
    const std::string old = "BM an older picture";
    folder.Write("vyrex0.BMP", old);
    TestGame t;
    std::string name;
    float counter = 0;
    SetWriteFailureForTesting([](const std::string&) { return true; });
    EXPECT_THROW(WriteScreenshot(t.g(), name, 0, 0, 800, 600, 8, counter), RuntimeFault);
    // The hook is set through a free function and does not belong to t, so it is cleared here
    // before another test writes a file.
    SetWriteFailureForTesting(nullptr);
    EXPECT_EQ(folder.Read("vyrex0.BMP"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_FLOAT_EQ(counter, 1);  // the name was made, and the counter advanced, before the write
}

TEST(Screenshot, ClosesEveryOpenFile) {
    ScratchFolder folder;
    folder.Write("data.txt", "1,2,3\n");
    TestGame t;
    t.g().files.input.open("data.txt", std::ios::in);
    ASSERT_TRUE(t.g().files.input.is_open());
    StandardShot(t.g());
    EXPECT_FALSE(t.g().files.input.is_open());
}

}  // namespace vyrex
