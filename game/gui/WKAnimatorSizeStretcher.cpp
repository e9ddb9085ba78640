/*
 * Passes its object and size to StretchSprite from Start and leaves Run as inherited.
 */
#include "game/gui/WKAnimatorSizeStretcher.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/gui/WKAnimatorStretcher.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorSizeStretcher, WKShowGuiTweenBase, FIELD(width), FIELD(height));

void WKAnimatorSizeStretcher::Start() { StretchSprite(Object(), width, height); }

}  // namespace stackora
