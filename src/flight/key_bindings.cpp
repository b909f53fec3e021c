// HandleKeys and the flight key routines: the key to the console, or each flight key's step for one frame.
#include "flight/key_bindings.h"

#include <string>

#include "console/console_keys.h"
#include "display/modes.h"
#include "flight/keyboard.h"
#include "images/screenshot.h"
#include "platform/flight_keys.h"
#include "records/game.h"
#include "records/number_conversions.h"

namespace vyrex {

namespace {

// The flight keys' set-1 scan codes, from the one table the hosts map their controls by.
constexpr int16_t kConsoleKey = FlightCode("console");
constexpr int16_t kScreenshotKey = FlightCode("screenshot");  // F10
constexpr int16_t kLeftKey = FlightCode("left");
constexpr int16_t kRightKey = FlightCode("right");
constexpr int16_t kEscapeKey = FlightCode("quit");
constexpr int16_t kGridKey = FlightCode("grid");  // G
constexpr int16_t kDiveKey = FlightCode("dive");  // Up arrow
constexpr int16_t kClimbKey = FlightCode("climb");  // Down arrow
constexpr int16_t kThrustKey = FlightCode("thrust");  // A
constexpr int16_t kBrakeKey = FlightCode("brake");  // Z
static_assert(kConsoleKey && kScreenshotKey && kLeftKey && kRightKey && kEscapeKey && kGridKey && kDiveKey &&
              kClimbKey && kThrustKey && kBrakeKey, "every flight key is in the table");

// What a key held for one frame adds to a rate or the speed.
constexpr double kTurnStep = 1.25;
constexpr double kPitchStep = 1.0;
constexpr double kShipPitchStep = 0.5;
constexpr double kSpeedStep = 2.5;
// Kept: below this the nose does not answer the stick: a stalled aircraft must gather speed first.
constexpr float kPitchMinimumSpeed = 5.0f;

void TurnLeft(Game& g) {
    GameState& s = g.state;
    s.thetarate = ToSingle(double(s.thetarate) + kTurnStep);
    s.sthetarate = ToSingle(double(s.sthetarate) - kTurnStep);
}

void TurnRight(Game& g) {
    GameState& s = g.state;
    s.thetarate = ToSingle(double(s.thetarate) - kTurnStep);
    s.sthetarate = ToSingle(double(s.sthetarate) + kTurnStep);
}

void NoseDown(Game& g) {
    GameState& s = g.state;
    if (!(s.movespeed > kPitchMinimumSpeed)) return;
    s.phirate = ToSingle(double(s.phirate) + kPitchStep);
    s.sphirate = ToSingle(double(s.sphirate) - kShipPitchStep);
}

void NoseUp(Game& g) {
    GameState& s = g.state;
    if (!(s.movespeed > kPitchMinimumSpeed)) return;
    s.phirate = ToSingle(double(s.phirate) - kPitchStep);
    s.sphirate = ToSingle(double(s.sphirate) + kShipPitchStep);
}

void Thrust(Game& g) { g.state.movespeed = ToSingle(double(g.state.movespeed) + kSpeedStep); }

// No lower bound: braking on goes into reverse.
void Brake(Game& g) { g.state.movespeed = ToSingle(double(g.state.movespeed) - kSpeedStep); }

void ToggleGrid(Game& g) { g.state.gridon = g.state.gridon == 1 ? 0 : 1; }

void TakeScreenshot(Game& g) {
    std::string fileName;
    WriteScreenshot(g, fileName, 0, 0, 800, 600, 8, g.state.shotcount);
    // Kept: on F10, not the P the welcome names; the writer advanced the counter too, so the names go 0, 2, 4, ...
    g.state.shotcount = ToSingle(double(g.state.shotcount) + 1.0);
}

void SteerFromArrows(Game& g) {
    bool turning = false;
    if (IsKeyDown(g, kLeftKey)) {
        TurnLeft(g);
        turning = true;
    }
    if (IsKeyDown(g, kRightKey)) {
        TurnRight(g);
        turning = true;
    }
    // A turn stops dead the moment both arrows are up.
    if (!turning) {
        g.state.thetarate = 0;
        g.state.sthetarate = 0;
    }
}

}  // namespace

void LeaveTheGame(Game& g) {
    LeaveGraphicsMode(g.video, g.machine);
    RemoveKeyboardHandler(g);
    g.ended = true;
}

void HandleKeys(Game& g) {
    if (g.console.open == 1) {
        ConsoleKeyHandler(g, g.state.keytext);
        return;
    }
    if (IsKeyDown(g, kConsoleKey)) {
        OpenConsole(g);
        return;
    }
    // Kept: polled every frame, so F10 or G held writes a picture or switches the grid in every frame.
    if (IsKeyDown(g, kScreenshotKey)) TakeScreenshot(g);
    SteerFromArrows(g);
    if (IsKeyDown(g, kEscapeKey)) {
        LeaveTheGame(g);
        return;
    }
    if (IsKeyDown(g, kGridKey)) ToggleGrid(g);
    if (IsKeyDown(g, kDiveKey)) NoseDown(g);
    if (IsKeyDown(g, kClimbKey)) NoseUp(g);
    if (IsKeyDown(g, kThrustKey)) Thrust(g);
    if (IsKeyDown(g, kBrakeKey)) Brake(g);
}

}  // namespace vyrex
