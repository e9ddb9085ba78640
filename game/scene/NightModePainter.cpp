/*
 * Picks one colour by the night flag in GameData and gives it to whichever of three drawing
 * components the object has.
 */
#include "game/scene/NightModePainter.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/WKBitmapText.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(NightModePainter, Component, FIELD(nightColor), FIELD(dayColor));

void NightModePainter::Run() {
    // The flag is read anew on each call, so the setting must be changed before Run.
    Color c = GameData::GetInstance().IsNightMode() ? nightColor : dayColor;
    if (SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>()) sprite->SetColor(c);
    if (TextLabel* label = Object().GetComponent<TextLabel>()) label->SetColor(c);
    if (WKBitmapText* glyphs = Object().GetComponent<WKBitmapText>()) glyphs->SetColor(c);
}

}  // namespace stackora
