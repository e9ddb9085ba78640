/*
 * Fills the screen that tells how a locked character is unlocked, and closes it. Init connects the
 * buttons; SetNumber then fetches the picture and texts, and an empty progress text decides the
 * layout. SetNumber is meant to run once per screen, because it moves the description relative to
 * where it stands.
 */
#include "game/progression/CharacterDescriptionState.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/Shapes.h"
#include "game/gui/PictureFit.h"
#include "game/gui/TextWrap.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(CharacterDescriptionState, WKGameState, FIELD(buttonPlay), FIELD(buttonClose),
                   FIELD(descriptionText), FIELD(progress), FIELD(panel), FIELD(shape), FIELD(progressPlate),
                   FIELD(descriptionWidth), FIELD(descriptionDropWithoutProgress));

namespace {
constexpr float CLOSE_DELAY = 0.2f;
}

void CharacterDescriptionState::Init() {
    // The buttons belong to this screen's tree and go with it.
    if (WKGuiObject* play = buttonPlay.Get()) play->SetHandler([this] { OnPlayTouch(); });
    if (WKGuiObject* close = buttonClose.Get()) close->SetHandler([this] { OnCloseTouch(); });
}

void CharacterDescriptionState::SetNumber(int number) {
    const GameData& data = GameData::GetInstance();
    if (SpriteRenderer* picture = shape.Get()) {
        if (const Shapes* shapes = Shapes::GetInstantce())
            picture->SetPicture(shapes->GetIconSpriteOfShape(number, false));
        FitPictureInto(*picture, {SHAPE_BOX, SHAPE_BOX});
    }
    std::string counted = data.GetCharacterChallengeProgress(number);
    if (TextLabel* text = progress.Get()) text->SetText(counted);
    // The plate is a separate object, so clearing the label alone would leave it showing empty.
    if (SceneObject* plate = progressPlate.Get()) plate->SetActive(!counted.empty());
    if (TextLabel* text = descriptionText.Get()) {
        text->SetText(data.GetCharacterChallengeDesctiption(number));
        // Follows SetText because the wrapping works on the text the label holds.
        WrapToWidth(*text, descriptionWidth);
        if (counted.empty()) {
            Transform& t = text->GetTransform();
            // Subtracted from the current position, so a second call without progress would lower
            // the text again.
            t.SetLocalPosition(t.GetLocalPosition() - Vec3{0, descriptionDropWithoutProgress, 0});
        }
    }
}

void CharacterDescriptionState::OnCloseTouch() {
    if (closing) return;
    // Set before the pop is scheduled: the screen stays for another 0.2 s, and a second touch in
    // that time would otherwise schedule a second pop.
    closing = true;
    RunHideGuiTweens();
    PopAfter(CLOSE_DELAY);
}

}  // namespace stackora
