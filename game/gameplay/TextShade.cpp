/*
 * Copies text and colour from the source label to the label on its own object, once on waking and
 * then in each late update, so changes made during Update show in the same frame.
 */
#include "game/gameplay/TextShade.h"

#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(TextShade, Component, FIELD(source), FIELD(darken));

void TextShade::Awake() {
    own = Object().GetComponent<TextLabel>();
    Follow();
}

void TextShade::LateUpdate(float) { Follow(); }

void TextShade::Follow() {
    TextLabel* label = own.Get();
    TextLabel* from = source.Get();
    // Without either label there is nothing to copy, and the shade stays as it is.
    if (!label || !from) return;
    label->SetText(from->GetText());
    Color c = from->GetColor();
    label->SetColor({c.r - darken, c.g - darken, c.b - darken, c.a});
}

}  // namespace stackora
