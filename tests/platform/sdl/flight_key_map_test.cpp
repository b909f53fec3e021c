// The player's flight keys: a chosen key sends the game's own code, the key it replaces falls silent.
#include "platform/sdl/flight_key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/sdl/key_mapping.h"

namespace vyrex {

namespace {

using Bytes = std::vector<uint8_t>;

FlightKeyNames With(std::initializer_list<std::pair<const char*, const char*>> changes) {
    FlightKeyNames names = DefaultFlightKeys();
    for (const auto& [setting, key] : changes) {
        for (size_t i = 0; i < kFlightKeys.size(); ++i) {
            if (std::string(kFlightKeys[i].setting) == setting) names[i] = key;
        }
    }
    return names;
}

// A French AZERTY layout, as far as the flight keys go: A and Q, Z and W change places, and no
// key types the backquote on its own.
SDL_Scancode Azerty(const std::string& name) {
    static const std::map<std::string, SDL_Scancode> moved = {{"A", SDL_SCANCODE_Q},
                                                              {"Q", SDL_SCANCODE_A},
                                                              {"Z", SDL_SCANCODE_W},
                                                              {"W", SDL_SCANCODE_Z},
                                                              {"`", SDL_SCANCODE_UNKNOWN}};
    const auto it = moved.find(name);
    if (it == moved.end()) return SDL_GetScancodeFromName(name.c_str());
    return it->second != SDL_SCANCODE_UNKNOWN ? it->second : SDL_GetScancodeFromName(name.c_str());
}

class KeyMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);  // the layout in use: the default, a US keyboard
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

TEST_F(KeyMapTest, TheGameOwnKeysSendWhatThePcKeyboardSentForEveryKey) {
    const FlightKeyMap map(DefaultFlightKeys(), FindKeyInLayout);
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
        const auto key = static_cast<SDL_Scancode>(s);
        ASSERT_EQ(map.Bytes(key, true), KeyboardBytes(key, true)) << SDL_GetScancodeName(key);
        ASSERT_EQ(map.Bytes(key, false), KeyboardBytes(key, false)) << SDL_GetScancodeName(key);
    }
}

TEST_F(KeyMapTest, AChosenKeySendsTheGameCodeAndTheKeysItReplacesFallSilent) {
    struct Case {
        const char* what;
        FlightKeyNames names;
        std::vector<std::pair<SDL_Scancode, Bytes>> presses;
    };
    const Case cases[] = {
        {"thrust on Q",
         With({{"thrust", "Q"}}),
         {{SDL_SCANCODE_Q, {0x1E}}, {SDL_SCANCODE_A, {}}, {SDL_SCANCODE_Z, {0x2C}}, {SDL_SCANCODE_W, {0x11}}}},
        {"thrust and brake swapped",
         With({{"thrust", "Z"}, {"brake", "A"}}),
         {{SDL_SCANCODE_Z, {0x1E}}, {SDL_SCANCODE_A, {0x2C}}}},
        {"left on J: the arrow and its keypad twin fall silent",
         With({{"left", "J"}}),
         {{SDL_SCANCODE_J, {0x4B}}, {SDL_SCANCODE_LEFT, {}}, {SDL_SCANCODE_KP_4, {}}, {SDL_SCANCODE_RIGHT, {0x4D}}}},
        {"left on its keypad twin keeps the arrow",
         With({{"left", "Keypad 4"}}),
         {{SDL_SCANCODE_KP_4, {0x4B}}, {SDL_SCANCODE_LEFT, {0x4B}}}},
        {"the console on F1, quitting on Pause",
         With({{"console", "F1"}, {"quit", "Pause"}}),
         {{SDL_SCANCODE_F1, {0x29}},
          {SDL_SCANCODE_GRAVE, {}},
          {SDL_SCANCODE_PAUSE, {0x01}},
          {SDL_SCANCODE_ESCAPE, {}}}},
        {"a key no key types: the action has none", With({{"grid", "\xC3\xA9"}}), {{SDL_SCANCODE_G, {}}}},
    };
    for (const Case& c : cases) {
        const FlightKeyMap map(c.names, FindKeyInLayout);
        for (const auto& [key, make] : c.presses) {
            EXPECT_EQ(map.Bytes(key, true), make) << c.what << ": " << SDL_GetScancodeName(key);
            Bytes release = make;
            for (uint8_t& b : release) b |= 0x80;
            EXPECT_EQ(map.Bytes(key, false), release) << c.what << ": " << SDL_GetScancodeName(key);
        }
    }
}

TEST_F(KeyMapTest, OnAnotherLayoutTheGameKeysStayInPlaceAndNamedKeysFollowTheLabels) {
    // Not moved: the keys sit where the PC keyboard had them, whatever is printed on them.
    const FlightKeyMap own(DefaultFlightKeys(), Azerty);
    EXPECT_EQ(own.Bytes(SDL_SCANCODE_A, true), Bytes{0x1E});  // the key marked Q
    EXPECT_EQ(own.Bytes(SDL_SCANCODE_Z, true), Bytes{0x2C});  // the key marked W
    EXPECT_EQ(own.Bytes(SDL_SCANCODE_GRAVE, true), Bytes{0x29});
    // Named by the player: the keys marked A and Z, and the backquote left of 1 where no key types it.
    const FlightKeyMap named(With({{"thrust", "A"}, {"brake", "Z"}, {"console", "`"}}), Azerty);
    EXPECT_EQ(named.Bytes(SDL_SCANCODE_Q, true), Bytes{0x1E});  // the key marked A
    EXPECT_EQ(named.Bytes(SDL_SCANCODE_W, true), Bytes{0x2C});  // the key marked Z
    EXPECT_EQ(named.Bytes(SDL_SCANCODE_A, true), Bytes{});
    EXPECT_EQ(named.Bytes(SDL_SCANCODE_Z, true), Bytes{});
    EXPECT_EQ(named.Bytes(SDL_SCANCODE_GRAVE, true), Bytes{0x29});
    EXPECT_EQ(named.Bytes(SDL_SCANCODE_LEFT, true), Bytes{0x4B});
}

TEST_F(KeyMapTest, TheLayoutInUseFindsTheKeyThatTypesAName) {
    EXPECT_EQ(FindKeyInLayout("A"), SDL_SCANCODE_A);
    EXPECT_EQ(FindKeyInLayout("Left"), SDL_SCANCODE_LEFT);
    EXPECT_EQ(FindKeyInLayout("`"), SDL_SCANCODE_GRAVE);
    EXPECT_EQ(FindKeyInLayout("Keypad 4"), SDL_SCANCODE_KP_4);
    EXPECT_EQ(FindKeyInLayout("no such key"), SDL_SCANCODE_UNKNOWN);
}

}  // namespace vyrex
