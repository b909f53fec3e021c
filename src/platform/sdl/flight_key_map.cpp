// The player's flight keys: which physical key sends which of the game's set-1 scan codes, and the key names the settings file takes.
#include "platform/sdl/flight_key_map.h"

#include "platform/sdl/capture_keys.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/overlays.h"

namespace vyrex {

namespace {

constexpr uint8_t kBreakBit = 0x80;

bool SendsOwnCode(SDL_Scancode scancode, uint8_t code) {
    return KeyboardBytes(scancode, true) == std::vector<uint8_t>{code};
}

}  // namespace

SDL_Scancode FindKeyInLayout(const std::string& keyName) {
    const SDL_Scancode typed = SDL_GetScancodeFromKey(SDL_GetKeyFromName(keyName.c_str()));
    // Decided: a character no key of this layout types (the backquote on many layouts) is taken
    // at the place it has on the PC keyboard, so the console can always be opened.
    return typed != SDL_SCANCODE_UNKNOWN ? typed : SDL_GetScancodeFromName(keyName.c_str());
}

std::optional<std::string> CanonicalKeyName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    std::string canonical = SDL_GetKeyName(key);
    if (canonical.empty()) return std::nullopt;
    return canonical;
}

const char* WindowKeyUse(const std::string& name) {
    // The key as it is named, and the key that types the name in the layout.
    for (const SDL_Scancode key : {SDL_GetScancodeFromKey(SDL_GetKeyFromName(name.c_str())),
                                   SDL_GetScancodeFromName(name.c_str())}) {
        if (IsCaptureScancode(key)) return "pictures";
        if (IsOverlayScancode(key)) return "its overlays";
    }
    return nullptr;
}

FlightKeyMap::FlightKeyMap() { codes_.fill(kOwn); }

FlightKeyMap::FlightKeyMap(const FlightKeyNames& names, const Finder& find) : FlightKeyMap() {
    std::array<SDL_Scancode, kFlightKeys.size()> chosen{};
    for (size_t i = 0; i < kFlightKeys.size(); ++i) {
        // A key not moved keeps the game's own position, as its scan code always was one.
        if (names[i].empty()) continue;
        chosen[i] = find(names[i]);
        if (chosen[i] != SDL_SCANCODE_UNKNOWN && SendsOwnCode(chosen[i], kFlightKeys[i].code)) continue;
        // Decided: a moved action leaves its old keys, keypad twins too, silent.
        for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
            if (SendsOwnCode(static_cast<SDL_Scancode>(s), kFlightKeys[i].code))
                codes_[static_cast<size_t>(s)] = kSilent;
        }
    }
    for (size_t i = 0; i < kFlightKeys.size(); ++i) {
        if (chosen[i] != SDL_SCANCODE_UNKNOWN) codes_[static_cast<size_t>(chosen[i])] = kFlightKeys[i].code;
    }
}

std::vector<uint8_t> FlightKeyMap::Bytes(SDL_Scancode scancode, bool pressed) const {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return {};
    const int16_t code = codes_[static_cast<size_t>(scancode)];
    if (code == kOwn) return KeyboardBytes(scancode, pressed);
    if (code == kSilent) return {};
    return {static_cast<uint8_t>(pressed ? code : code | kBreakBit)};
}

}  // namespace vyrex
