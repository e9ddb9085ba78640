/*
 * Mirrors the flag by its sprite's x scale and moves the text to the opposite side.
 */
#include "game/gameplay/FlagController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/WKBitmapText.h"

namespace stackora {

STACKORA_COMPONENT(FlagController, Component, FIELD(sprite), FIELD(text));

void FlagController::Flip() {
    if (SpriteRenderer* s = sprite.Get()) s->GetTransform().SetLocalScale({-1, 1, 1});
    if (WKBitmapText* t = text.Get()) {
        Vec3 p = t->GetTransform().GetLocalPosition();
        // Call this once per flag: the scale is set but x is negated, so a second call would move
        // only the text back.
        t->GetTransform().SetLocalPosition({-p.x, p.y, p.z});
    }
}

}  // namespace stackora
