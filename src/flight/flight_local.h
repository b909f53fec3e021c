// Constants that several of the flight's files share.
#pragma once

namespace vyrex {

// The drawn ship's yaw and pitch at rest, and the pitch at which it gives no lift.
inline constexpr float kShipRestAngle = 90.0f;

}  // namespace vyrex
