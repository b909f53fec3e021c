// What the player asks of a recording's player by key and click: pause, a frame step, the speed, a seek.
#pragma once
#include <cstdint>
#include <optional>

namespace vyrex {

// The speeds the player steps through, slowest first; normal speed is kNormalSpeed's.
inline constexpr double kPlayerSpeeds[] = {0.25, 0.5, 1, 2, 4, 8};
inline constexpr int kNormalSpeed = 2;
// How far Left and Right seek, in the script's seconds.
inline constexpr double kSeekStep = 5;
// The bar hides after this long without the player's input.
inline constexpr uint64_t kBarShownMs = 3000;

// The player's keys, whatever keyboard or button sent them: Space, '.', '-', '+', Left, Right, Home.
enum class PlayerKey { Pause, Step, Slower, Faster, Back, Forward, Restart };

class PlayerControls {
public:
    // Takes a key the player pressed while the script's clock reads now and the recording lasts
    // length. A seek asked is kept for TakeSeek.
    void Key(PlayerKey key, double now, double length);
    // A seek to a place on the bar, given as the part of the length (0 to 1).
    void SeekToPart(double part, double length);
    // Any input of the player's, which brings the bar back.
    void Touched(uint64_t nowMs) { touchedMs_ = nowMs; }

    bool paused() const { return paused_; }
    double speed() const { return kPlayerSpeeds[speed_]; }
    // A step asked while paused, taken once; steps asked faster than the frames come are kept.
    bool TakeStep();
    std::optional<double> TakeSeek();
    bool seekAsked() const { return seek_.has_value(); }
    bool BarShown(uint64_t nowMs) const { return nowMs - touchedMs_ < kBarShownMs; }

private:
    bool paused_ = false;
    int steps_ = 0;
    int speed_ = kNormalSpeed;
    std::optional<double> seek_;
    uint64_t touchedMs_ = 0;
};

}  // namespace vyrex
