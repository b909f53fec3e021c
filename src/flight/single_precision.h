// Flight arithmetic runs in double and every stored value is rounded back to a single.
#pragma once

inline float ToSingle(double value) { return static_cast<float>(value); }
