/*
 * Works out the shift that brings an item into view, then turns it into a list position within the
 * scroll limits.
 */
#include "game/frame/ScrollReveal.h"

#include <algorithm>

namespace stackora {

float ScrollToReveal(float itemBottom, float itemTop, float windowBottom, float windowTop) {
    if (itemTop > windowTop || itemTop - itemBottom > windowTop - windowBottom) return windowTop - itemTop;
    if (itemBottom < windowBottom) return windowBottom - itemBottom;
    return 0;
}

std::optional<float> RevealedListY(Rect item, float windowBottom, float windowTop, float listY, float topY,
                                   float bottomY) {
    float shift = ScrollToReveal(item.yMin - REVEAL_MARGIN, item.yMax + REVEAL_MARGIN, windowBottom, windowTop);
    if (shift == 0) return std::nullopt;
    // A list too short to scroll can have bottomY below topY; std::clamp needs ordered bounds, so
    // it then stays at topY.
    return std::clamp(listY + shift, topY, std::max(topY, bottomY));
}

}  // namespace stackora
