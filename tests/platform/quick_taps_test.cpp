// Keys tapped between two frames: the release waits for a frame, whatever else the keyboard sends meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/quick_taps.h"

namespace vyrex {

namespace {

using Bytes = std::vector<uint8_t>;

// Each key's bytes, or none for a frame that ran: what reached the handler, frames included, in order.
std::vector<Bytes> Through(const std::vector<Bytes>& events) {
    QuickTaps taps;
    std::vector<Bytes> posted;
    for (const Bytes& bytes : events) {
        if (bytes.empty()) {
            // The frame's marker goes in before the releases it lets out, so in the expected lists
            // a release after {} came from that frame.
            posted.push_back({});
            for (const Bytes& release : taps.FrameRan()) posted.push_back(release);
        } else if (taps.PassNow(bytes)) {
            // Bytes that PassNow turns down are not recorded here; they show up only if a later
            // FrameRan hands them back.
            posted.push_back(bytes);
        }
    }
    return posted;
}

// An empty entry stands for a frame, so no key event in the table may be empty.
const Bytes kFrame{};

}  // namespace

// Each row runs through a QuickTaps of its own, and the whole output is compared, order included.
// A release is the press code with the top bit set: 0x22 down, 0xA2 up. Pressing 0x22 again before
// the frame cancels the waiting 0xA2, since letting it out later would lift a key that is still
// down. Matching ignores the 0xE0 prefix, so a press of 0x48 also holds back 0xE0 0xC8. Pause
// brings its own break codes, so the 0x9D after it has no press to wait for and passes at once.
TEST(QuickTaps, AReleaseWaitsOnlyForAKeyPressedSinceTheLastFrame) {
    struct Case {
        std::string what;
        std::vector<Bytes> events, posted;
    };
    const Case cases[] = {
        {"a tap between two frames", {{0x29}, {0xA9}, kFrame, kFrame}, {{0x29}, {}, {0xA9}, {}}},
        {"a key held over a frame", {{0x1E}, kFrame, {0x9E}, kFrame}, {{0x1E}, {}, {0x9E}, {}}},
        {"two taps, released in their order",
         {{0x1E}, {0x2C}, {0xAC}, {0x9E}, kFrame},
         {{0x1E}, {0x2C}, {}, {0xAC}, {0x9E}}},
        {"a key held over a frame beside a tap",
         {{0x1E}, kFrame, {0x22}, {0xA2}, {0x9E}, kFrame},
         {{0x1E}, {}, {0x22}, {0x9E}, {}, {0xA2}}},
        {"pressed again before the frame: down it stays",
         {{0x22}, {0xA2}, {0x22}, kFrame, kFrame},
         {{0x22}, {0x22}, {}, {}}},
        {"pressed again and let go again", {{0x22}, {0xA2}, {0x22}, {0xA2}, kFrame}, {{0x22}, {0x22}, {}, {0xA2}}},
        {"a grey key with its prefix", {{0xE0, 0x48}, {0xE0, 0xC8}, kFrame}, {{0xE0, 0x48}, {}, {0xE0, 0xC8}}},
        {"its keypad twin shares the entry", {{0x48}, {0xE0, 0xC8}, kFrame}, {{0x48}, {}, {0xE0, 0xC8}}},
        {"Pause sends its make and break at once",
         {{0x1D, 0x45, 0x9D, 0xC5}, {0x9D}, kFrame},
         {{0x1D, 0x45, 0x9D, 0xC5}, {0x9D}, {}}},
        {"a release never pressed", {{0x9E}, kFrame}, {{0x9E}, {}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Through(c.events), c.posted) << c.what;
}

}  // namespace vyrex
