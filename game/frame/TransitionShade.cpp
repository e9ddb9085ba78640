/*
 * Builds the shade as a sprite of the given state, stretched from its own size to the virtual
 * screen.
 */
#include "game/frame/TransitionShade.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/AssetNames.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKGameState.h"
#include "game/frame/WKUtils.h"
#include "game/progression/GameData.h"

namespace stackora {

SpriteRenderer* CreateTransitionShade(WKGameState& state, float alpha) {
    SpriteRenderer* shade = state.CreateSprite(AssetNames::WHITE);
    if (!shade) return nullptr;
    Transform& t = shade->GetTransform();
    Vec2 size = shade->GetSize();
    // Scale is wanted size over sprite size: a sprite 10 units wide gets 100 to span 1000.
    t.SetLocalScale({1000 / size.x, WKConstants::SCREEN_HEIGHT / size.y, 1});
    WKUtils::InitZ(t);
    if (GameData::GetInstance().IsNightMode()) shade->SetColor(WKConstants::NIGHT_COLOR);
    // Set after the colour, because NIGHT_COLOR carries an alpha of 1 that would replace it.
    SetAlpha(*shade, alpha);
    return shade;
}

}  // namespace stackora
