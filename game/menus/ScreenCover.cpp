/*
 * Stretches and colours the object's own sprite, then animates nothing but its alpha; an object
 * without a picture is logged and left as it was.
 */
#include "game/menus/ScreenCover.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKConstants.h"
#include "game/gui/WKAnimatorStretcher.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(ScreenCover, WKShowGuiTweenBase, FIELD(alpha), FIELD(duration));

void ScreenCover::Run() {
    SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>();
    if (!sprite || sprite->GetPicture().empty()) {
        Log::Error(NOT_A_SPRITE_ERROR);
        return;
    }
    StretchSprite(Object(), 1000, WKConstants::SCREEN_HEIGHT);
    Color background = GameData::GetInstance().IsNightMode() ? WKConstants::NIGHT_COLOR : Color::White();
    // Starts fully transparent, so the fade begins from nothing on each Run. The day or night
    // colour is chosen here once and the tween does not revisit it.
    sprite->SetColor(background.WithAlpha(0));
    TweenAlpha(*sprite, alpha, duration).SetEase(Ease::Linear);
}

}  // namespace stackora
