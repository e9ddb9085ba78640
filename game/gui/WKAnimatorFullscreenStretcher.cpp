/*
 * Checks that the object has a sprite with a picture, then leaves the centring and scaling to
 * StretchSprite, with a width of 1000 and the height from WKConstants.
 */
#include "game/gui/WKAnimatorFullscreenStretcher.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/gui/WKAnimatorStretcher.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorFullscreenStretcher, WKShowGuiTweenBase);

void WKAnimatorFullscreenStretcher::Run() {
    // A polygon sprite has no picture to measure.
    SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>();
    // On failure the object keeps its position and scale.
    if (!sprite || sprite->GetPicture().empty()) {
        Log::Error(NOT_A_SPRITE_ERROR);
        return;
    }
    StretchSprite(Object(), 1000, WKConstants::SCREEN_HEIGHT);
}

}  // namespace stackora
