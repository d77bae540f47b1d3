/*
 * NewStrip pairs a white colour image with a one-bit mask that starts fully transparent.
 * LightSphere shades a point on a ball under a fixed light, using a Lambert term for shade and a
 * halfway-vector highlight to the 48th power for gloss.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>

#include "ExactMath.h"

namespace assets {

namespace {

struct Vec3 {
    double x, y, z;
};

double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalized(Vec3 v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// y grows downwards.
const Vec3 kLight = Normalized({-1.0, -1.0, 1.4});
const Vec3 kHalfway = Normalized({kLight.x, kLight.y, kLight.z + 1.0});

}  // namespace

Strip NewStrip(int width, int height) {
    Strip strip{QImage(width, height, QImage::Format_RGB32),
                QImage(width, height, QImage::Format_Mono)};
    strip.colour.fill(qRgb(255, 255, 255));
    // Mask index 0 is opaque and 1 transparent, matching kOpaqueBit and kTransparentBit.
    strip.mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    strip.mask.fill(kTransparentBit);
    return strip;
}

Lighting LightSphere(double px, double py, double centre, double radius) {
    const double nx = (px - centre) / radius;
    const double ny = (py - centre) / radius;
    // Points outside the rim get z = 0, so the square root never sees a negative.
    const Vec3 normal{nx, ny, std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny))};
    const double lambert = std::max(0.0, Dot(normal, kLight));
    const double specular = Power(std::max(0.0, Dot(normal, kHalfway)), 48);
    // Shade runs from 0.34 when lambert is 0 to 1.06 when it is 1.
    return {0.34 + 0.72 * lambert, 0.92 * specular};
}

}  // namespace assets
