/*
 * Init fetches the sprite that GetHitBox measures, and OnMouseDown tests the touch against that
 * box; with input disabled the test fails and the touch is left for others.
 */
#include "game/gui/WKFlatButton.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKFlatButton, WKButtonBase);

void WKFlatButton::Init() { picture = Object().GetComponent<SpriteRenderer>(); }

std::optional<WKHitBox> WKFlatButton::GetHitBox() const { return PictureBox(picture.Get(), BoxScale::One); }

bool WKFlatButton::OnMouseDown(Vec2 pos) {
    if (!HitTestSmart(pos)) return false;
    InvokeCallback();
    return true;
}

}  // namespace stackora
