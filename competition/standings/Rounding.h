#pragma once

#include <cmath>

namespace qor::standings {

// Half-way values go up (2.5 -> 3, -2.5 -> -2), as the web side rounds, so
// that both builds and the web side agree on every stored figure.
inline double roundHalfUp(double value) {
    const double down = std::floor(value);
    return value - down >= 0.5 ? down + 1 : down;
}

inline double roundTo2Decimals(double value) {
    return roundHalfUp(value * 100) / 100;
}

}  // namespace qor::standings
