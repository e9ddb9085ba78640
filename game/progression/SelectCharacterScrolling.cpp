// SelectCharacterState: scrolling the grid. The finger drags it one to one (beyond an
// edge only 0.3 of the overshoot); a flick carries on and slows down; released past an
// edge, it snaps back.

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/ScrollReveal.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/SelectCharacterState.h"

namespace stackora {

namespace {
constexpr float FLICK_FACTOR = 1.5f;
constexpr float RUBBER_BAND = 0.3f;
constexpr float SNAP_BACK_TIME = 0.25f;
}  // namespace

void SelectCharacterState::UpdateLogic(float dt) {
    WKSwipableGameState::UpdateLogic(dt);
    PlaceStarsShopButton();
    if (showing || hidding || scrolling) return;
    if (speedY != 0) {
        float slower = speedY - std::copysign(accelY * dt, speedY);
        speedY = (slower > 0) == (speedY > 0) ? slower : 0;
    }
    float y = BallsY() + speedY * dt;
    if (!edgeTween && (y < layerTopY || y > layerBottomY)) {
        y = std::clamp(y, layerTopY, layerBottomY);
        speedY = 0;
    }
    SetBallsY(y);
}

bool SelectCharacterState::OnMouseDown(Vec2 pos) {
    bool taken = WKSwipableGameState::OnMouseDown(pos);
    edgeTween = false;
    // The finger takes over from the entry slide and from a snap back.
    if (balls) Tweens().Kill(balls->transform);
    showing = false;
    scrolling = true;
    oldLayerY = BallsY();
    touchPoint = pos.y;
    return taken;
}

void SelectCharacterState::OnMouseMove(Vec2 pos) {
    WKSwipableGameState::OnMouseMove(pos);
    if (!scrolling) return;
    float y = pos.y + oldLayerY - touchPoint;
    if (y < layerTopY) y = layerTopY + (y - layerTopY) * RUBBER_BAND;
    else if (y > layerBottomY) y = layerBottomY + (y - layerBottomY) * RUBBER_BAND;
    SetBallsY(y);
    lastBallsY = y;
}

bool SelectCharacterState::OnMouseUp(Vec2 pos) {
    // Measured over the moves; the base records the release and lets the buttons react last.
    if (scrolling) speedY = FLICK_FACTOR * CalcSpeed().y;
    scrolling = false;
    speedY = std::clamp(speedY, -maxSpeed, maxSpeed);
    if (std::abs(speedY) < minSpeed) speedY = 0;
    SnapBackToEdge();
    return WKSwipableGameState::OnMouseUp(pos);
}

void SelectCharacterState::SnapBackToEdge() {
    float y = BallsY();
    if (!balls || (y >= layerTopY && y <= layerBottomY)) return;
    edgeTween = true;
    speedY = 0;
    Ref<SelectCharacterState> self(this);
    Tweens().MoveLocalY(balls->transform, y < layerTopY ? layerTopY : layerBottomY, SNAP_BACK_TIME).OnComplete([self] {
        if (self) self->edgeTween = false;
    });
}

void SelectCharacterState::RevealFocused(const WKGuiObject& object) {
    std::optional<WKHitBox> box = object.GetHitBox();
    if (!balls || !box || hidding || !object.GetTransform().IsChildOf(balls->transform)) return;
    float bottomBorderY = whiteBottom ? whiteBottom->GetBounds().yMax : -topBorderY;
    std::optional<float> target =
        RevealedListY(box->Bounds(), bottomBorderY, topBorderY, BallsY(), layerTopY, layerBottomY);
    if (!target) return;
    // The keys take over from the entry slide, a glide and a snap back, as a finger does.
    if (showing) Tweens().Complete(balls->transform);
    Tweens().Kill(balls->transform);
    showing = false;
    speedY = 0;
    edgeTween = true;
    lastBallsY = *target;
    Ref<SelectCharacterState> self(this);
    Tweens().MoveLocalY(balls->transform, *target, REVEAL_TIME).OnComplete([self] {
        if (self) self->edgeTween = false;
    });
}

}  // namespace stackora
