#pragma once

// The glyphs of the menu items.

#include "Pictures.h"

namespace assets {

// Seven glyphs of 16 x 16 pixels, each in colour and followed by its grey copy.
Strip DrawMenuGlyphs();

}  // namespace assets
