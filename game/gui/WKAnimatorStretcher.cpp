/*
 * StretchSprite does the work for the stretchers that call it; Run only passes its own object and
 * size.
 */
#include "game/gui/WKAnimatorStretcher.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorStretcher, WKShowGuiTweenBase, FIELD(width), FIELD(height));

void WKAnimatorStretcher::Run() { StretchSprite(Object(), width, height); }

void StretchSprite(SceneObject& object, float width, float height) {
    SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite) {
        Log::Error(NOT_A_SPRITE_ERROR);
        return;
    }
    Transform& t = object.transform;
    t.SetLocalPosition({0, 0, t.GetLocalPosition().z});
    Vec2 size = sprite->GetSize();
    // Each axis has its own ratio, so the picture may be distorted: a size of 200 x 100 stretched
    // to 1000 x 400 gets 5 and 4.
    t.SetLocalScale({width / size.x, height / size.y, 0});
}

}  // namespace stackora
