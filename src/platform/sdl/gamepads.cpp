// The gamepads plugged in, through SDL's game-controller support, as the keys they stand for.
#include "platform/sdl/gamepads.h"

#include <optional>

namespace vyrex {

namespace {

std::optional<PadControl> ButtonControl(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadControl::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadControl::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadControl::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadControl::Right;
        case SDL_CONTROLLER_BUTTON_A: return PadControl::South;
        case SDL_CONTROLLER_BUTTON_B: return PadControl::East;
        case SDL_CONTROLLER_BUTTON_Y: return PadControl::North;
        case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadControl::Start;
        default: return std::nullopt;
    }
}

std::optional<PadControl> AxisControl(uint8_t axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadControl::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadControl::LeftY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadControl::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadControl::RightTrigger;
        default: return std::nullopt;
    }
}

}  // namespace

Gamepads::Gamepads(int deadZone) : keys_(deadZone) {
    // The buttons by where they sit, south thrusting on every make of pad, not by their labels.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    up_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

Gamepads::~Gamepads() {
    // The pads are closed while the subsystem they were opened on still runs.
    open_.clear();
    if (up_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::vector<KeyChange> Gamepads::Handle(const SDL_Event& e, uint64_t nowMs) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: Plug(e.cdevice.which); return {};
        case SDL_CONTROLLERDEVICEREMOVED: return Unplug(e.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto control = ButtonControl(e.cbutton.button);
            if (!control || !open_.count(e.cbutton.which)) return {};
            return keys_.Set(e.cbutton.which, *control, e.cbutton.state == SDL_PRESSED, nowMs);
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto control = AxisControl(e.caxis.axis);
            if (!control || !open_.count(e.caxis.which)) return {};
            return keys_.Set(e.caxis.which, *control, e.caxis.value, nowMs);
        }
        default: return {};
    }
}

void Gamepads::Plug(int deviceIndex) {
    SdlHandle<SDL_GameController> pad(SDL_GameControllerOpen(deviceIndex));
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
    // A pad announced twice (plugged in while SDL starts up) is opened once; the second handle goes.
    open_.try_emplace(id, std::move(pad));
}

std::vector<KeyChange> Gamepads::Unplug(SDL_JoystickID id) {
    const auto it = open_.find(id);
    if (it == open_.end()) return {};
    open_.erase(it);
    return keys_.Unplug(id);
}

}  // namespace vyrex
