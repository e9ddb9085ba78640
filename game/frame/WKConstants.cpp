/*
 * Derives the screen values from the window's pixel size; the ratio comes first because the others
 * build on it. The width must not be zero.
 */
#include "game/frame/WKConstants.h"

namespace stackora {

void WKConstants::ComputeScreenValues(int pixelWidth, int pixelHeight) {
    ASPECT_RATIO = static_cast<float>(pixelHeight) / static_cast<float>(pixelWidth);
    SCREEN_HEIGHT = ASPECT_RATIO * 1000.0f;
    // A 500 x 1000 window gives a height of 2000 and so 333.5 here; a screen shorter than 1333
    // gives a negative value.
    H_DIFF = (SCREEN_HEIGHT - 1333.0f) * 0.5f;
    LONG_DEVICE = ASPECT_RATIO >= 1.5f;
    SHARE_IMAGE_HEIGHT = static_cast<int>(ASPECT_RATIO * 500.0f);
}

}  // namespace stackora
