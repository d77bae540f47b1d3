#pragma once

// The sprites of the eight balls, and the dialogs' pictures of a single ball.

#include <QImage>
#include <optional>

#include "Pictures.h"

namespace assets {

constexpr int kSeaGreenBall = 2;
constexpr int kVioletBall = 5;

// The eight balls side by side, 25 pixels apart, each tuned to its mean colour; reports each
// ball's mean on the standard output. Nothing when a ball misses its mean colour.
std::optional<Strip> DrawBallStrip();

// The same balls, each with a symbol whose outline differs from every other's, drawn dark on the
// light balls and light on the dark ones; the magic ball keeps its question mark. The mask is the
// plain strip's.
Strip DrawSymbolStrip();

// Ball `ball` on white, reduced to `colourCount` colours (white among them).
QImage DrawDialogBall(int ball, int colourCount);

}  // namespace assets
