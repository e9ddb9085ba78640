#pragma once
// How far a scrolling list must move to show one of its items whole: the list moves up
// by the result (its items' y grows by it). Heights are world y, the item spanning
// itemBottom..itemTop and the view windowBottom..windowTop. Zero for an item in view; an
// item taller than the view is lined up with the view's top.

#include <optional>

#include "engine/core/Math.h"

namespace stackora {

float ScrollToReveal(float itemBottom, float itemTop, float windowBottom, float windowTop);

// A focused button is glided this far clear of the bands (its ring with it), over this long.
constexpr float REVEAL_MARGIN = 45, REVEAL_TIME = 0.25f;

// Where a list now at `listY`, kept between `topY` and `bottomY`, goes to show `item`
// (with REVEAL_MARGIN around it) whole between windowBottom and windowTop; nothing when
// it shows already.
std::optional<float> RevealedListY(Rect item, float windowBottom, float windowTop, float listY, float topY,
                                   float bottomY);

}  // namespace stackora
