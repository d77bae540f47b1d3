#pragma once

// What the pictures share: strips of sprites with their masks, and the light on a ball.

#include <QImage>

namespace assets {

// A strip of sprites side by side, and its one-bit mask.
struct Strip {
    QImage colour;
    QImage mask;
};

constexpr uint kOpaqueBit = 0;
constexpr uint kTransparentBit = 1;

// White, with a mask that shows nothing yet.
Strip NewStrip(int width, int height);

struct Lighting {
    double shade;  // diffuse brightness, about 0.35 on the dark rim to 1.05 facing the light
    double gloss;  // weight of the highlight, 0 to 0.92
};

// The light at (px, py) on a ball of `radius` whose centre is at (centre, centre), lit from the
// upper left, in front of the picture.
Lighting LightSphere(double px, double py, double centre, double radius);

}  // namespace assets
