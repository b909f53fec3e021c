// The gamepads plugged in, through SDL's game-controller support, as the keys they stand for.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/gamepad_keys.h"
#include "platform/sdl/sdl_handles.h"

namespace vyrex {

class Gamepads {
public:
    // Opens every pad already plugged in and those plugged in later, as their events come.
    explicit Gamepads(int deadZone);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // The key changes a controller event makes; none for any other event.
    std::vector<KeyChange> Handle(const SDL_Event& e, uint64_t nowMs);
    // The start button's second, noticed without an event.
    std::vector<KeyChange> Tick(uint64_t nowMs) { return keys_.Tick(nowMs); }
    size_t count() const { return open_.size(); }

private:
    void Plug(int deviceIndex);
    std::vector<KeyChange> Unplug(SDL_JoystickID id);

    bool up_ = false;
    GamepadKeys keys_;
    std::map<SDL_JoystickID, SdlHandle<SDL_GameController>> open_;
};

}  // namespace vyrex
