/*
 * Sine folds its argument, then sums the series; Power multiplies in a loop; RoundToInt rounds
 * halves upwards (-2.5 gives -2); and Prng::Next shifts and xors a 64-bit state, keeping the high
 * half of a product.
 */
#include "ExactMath.h"

#include <cmath>

namespace assets {

// The series after folding x into -pi/2..pi/2, where ten terms reach double precision.
double Sine(double x) {
    const double turns = std::floor(x / (2 * kPi) + 0.5);
    double r = x - turns * (2 * kPi);
    if (r > kPi / 2) {
        // sin(pi - r) equals sin r.
        r = kPi - r;
    } else if (r < -kPi / 2) {
        r = -kPi - r;
    }
    const double r2 = r * r;
    double term = r;
    double sum = r;
    for (int n = 1; n <= 9; ++n) {
        term *= -r2 / ((2.0 * n) * (2.0 * n + 1));
        sum += term;
    }
    return sum;
}

double Power(double base, int exponent) {
    double result = 1;
    // A zero or negative exponent returns 1.
    for (int i = 0; i < exponent; ++i) {
        result *= base;
    }
    return result;
}

int RoundToInt(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

std::uint32_t Prng::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<std::uint32_t>((state_ * 2685821657736338717ULL) >> 32);
}

}  // namespace assets
