// What the player asks of a recording's player by key and click: pause, a frame step, the speed, a seek.
#include "platform/player_controls.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vyrex {

namespace {

constexpr int kFastest = static_cast<int>(std::size(kPlayerSpeeds)) - 1;

}  // namespace

void PlayerControls::Key(PlayerKey key, double now, double length) {
    switch (key) {
        case PlayerKey::Pause:
            paused_ = !paused_;
            // Steps not yet taken are dropped on pausing and resuming alike, so none carries over
            // into the next pause.
            steps_ = 0;
            break;
        case PlayerKey::Step: steps_ += paused_ ? 1 : 0; break;
        case PlayerKey::Slower: speed_ = std::max(speed_ - 1, 0); break;
        case PlayerKey::Faster: speed_ = std::min(speed_ + 1, kFastest); break;
        // Counted from now, not from a seek still waiting: two presses at 12 before TakeSeek both
        // ask for 7.
        case PlayerKey::Back: seek_ = std::max(now - kSeekStep, 0.0); break;
        // A negative length counts as 0, since std::clamp needs an upper bound no lower than its
        // lower one.
        case PlayerKey::Forward: seek_ = std::clamp(now + kSeekStep, 0.0, std::max(length, 0.0)); break;
        case PlayerKey::Restart: seek_ = 0.0; break;
    }
}

void PlayerControls::SeekToPart(double part, double length) {
    seek_ = std::clamp(part, 0.0, 1.0) * std::max(length, 0.0);
}

bool PlayerControls::TakeStep() {
    if (steps_ == 0) return false;
    --steps_;
    return true;
}

// Empties seek_ as it hands it over; of several seeks asked between two calls, only the last is
// returned.
std::optional<double> PlayerControls::TakeSeek() { return std::exchange(seek_, std::nullopt); }

}  // namespace vyrex
