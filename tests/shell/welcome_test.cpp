// The welcome text: its 28 lines word for word, and how the machine draws them.
#include <gtest/gtest.h>

#include "platform/rom_font.h"
#include "platform/welcome_screen.h"
#include "shell/startup.h"

namespace vyrex {

TEST(WelcomeText, HasItsTwentyEightLinesAsWritten) {
    const std::vector<std::string>& text = WelcomeText();
    ASSERT_EQ(text.size(), 28u);
    const std::vector<std::pair<int, std::string>> fixed = {
        {1, ""},
        {2, "Welcome to the first version of Vyrex Flight 3d. In this game, made for"},
        {3, "Kelvo 4.5, you fly around a 3d vector grid called section alpha. So "},
        {4, "far, only the training mode has been created. It is a single level"},
        {5, "which is designed to enable the pilot to get to grips with the air craft"},
        {6, ""},
        {7, "You may notice something special in the 3d environment. I have"},
        {8, "included a mathematically drawn spiral in order to demontrate that"},
        {9, "curves are possible in a 3d environment, even one rendered in kelvo"},
        {10, "In order to get a decent frame rate, you must have a reasonably decent"},
        {11, "computer, ie, at least 500+ megahertz. But you can play this game"},
        {12, "however slowly on any machine with a video card that has at least 1 meg"},
        {13, "of memory."},
        {14, ""},
        {16, ""},
        {18, std::string(64, '_')},
        {19, ""},
        {20, "CONTROLs"},
        {21, "Leftarrow   : steers aircraft to the left"},
        {22, "rightarrow  : steers aircraft to the right"},
        {23, "uparrow     : makes the aircraft dive"},
        {24, "downarrow   : makes the aircraft climb"},
        {25, "a           : provides forward thrust"},
        {26, "z           : acts as a brake"},
        {27, "g           : turns grid on or off"},
        {28, "p           : saves a screenshot in bmp format to vyrexN.bmp"},
    };
    for (const auto& [number, line] : fixed) EXPECT_EQ(text[static_cast<size_t>(number - 1)], line) << number;
}

TEST(WelcomeText, CreditsTheTeamBetweenUnderscoresAndPointsToTheLanguageWithoutAnAddress) {
    const std::string& credit = WelcomeText()[14];
    ASSERT_EQ(credit.size(), 59u);
    EXPECT_EQ(credit.substr(0, 12), std::string(10, '_') + "  ");
    EXPECT_EQ(credit.substr(47), "  " + std::string(10, '_'));
    EXPECT_NE(credit.find("the Vyrex Flight 3d team"), std::string::npos);
    const std::string& pointer = WelcomeText()[16];
    EXPECT_NE(pointer.find("Kelvo"), std::string::npos);
    for (const char* address : {"http", "www", ".com", ".org", ".net"})
        EXPECT_EQ(pointer.find(address), std::string::npos);
}

TEST(WelcomeScreen, DrawsLineNAtSixteenTimesNMinusOneInLightGreyOnBlack) {
    // The three lines cover an empty line, a single glyph in pixel rows 16 to 31, and a W in the
    // 81st column. At 8 pixels a character that W would begin at x = 640, which in the flat buffer
    // is the start of the next pixel row.
    const std::vector<uint8_t> screen = DrawWelcomeScreen({"", "A", std::string(80, ' ') + "W"});
    ASSERT_EQ(screen.size(), 640u * 480u);
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 8; ++column) {
            // The font holds kFontHeight bytes for each character, one for each pixel row, with
            // the leftmost pixel in the top bit: column 0 tests 0x80, column 7 tests 0x01.
            const bool set = kFont8x16['A' * kFontHeight + row] & (0x80 >> column);
            EXPECT_EQ(screen[static_cast<size_t>((16 + row) * 640 + column)],
                      set ? kWelcomeForeground : kWelcomeBackground);
            // The same cell one text line higher belongs to the empty first line and must stay
            // background.
            EXPECT_EQ(screen[static_cast<size_t>(row * 640 + column)], kWelcomeBackground);
        }
    }
    // A character past column 80 is cut off, not wrapped onto the next pixel row.
    for (size_t i = 32 * 640; i < 48 * 640; ++i) ASSERT_EQ(screen[i], kWelcomeBackground) << i;
    const std::array<uint8_t, 3> lightGrey{42, 42, 42}, black{0, 0, 0};
    EXPECT_EQ(WelcomeColours()[kWelcomeForeground], lightGrey);
    EXPECT_EQ(WelcomeColours()[kWelcomeBackground], black);
}

}  // namespace vyrex
