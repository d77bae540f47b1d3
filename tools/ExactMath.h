#pragma once

// The arithmetic that feeds every picture and sound. Only exact IEEE operations (+, -, *, /, sqrt,
// floor) are used, so every run writes the same bytes: libm's sin and exp may differ in the last
// bit between versions, ours do not.

#include <cstdint>

namespace assets {

constexpr double kPi = 3.14159265358979323846;

double Sine(double x);
double Power(double base, int exponent);
int RoundToInt(double v);

// xorshift64*: small, fast and the same everywhere.
class Prng {
public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    std::uint32_t Next();
    double Unit() { return Next() / 4294967296.0; }
    double Between(double low, double high) { return low + (high - low) * Unit(); }
    double Noise() { return 2 * Unit() - 1; }

private:
    std::uint64_t state_;
};

}  // namespace assets
