/*
 * Announces a newly unlocked free character and offers to play with it. Init starts a timer, and
 * until OnShown has run, OnCloseTouch refuses to close the screen. The play button selects the
 * character, refreshes the menu and the grid where they exist, and then leaves by the same path as
 * the close button. After the pop GameData is asked for the next new character, so several are
 * announced one after another.
 */
#include "game/progression/CharacterUnlockedState.h"

#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/Shapes.h"
#include "game/gui/PictureFit.h"
#include "game/gui/WKGuiObject.h"
#include "game/menus/MainMenuState.h"
#include "game/progression/GameData.h"
#include "game/progression/SelectCharacterState.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(CharacterUnlockedState, WKGameState, FIELD(buttonPlay), FIELD(buttonClose), FIELD(descriptionText),
                   FIELD(panel), FIELD(shape));

namespace {
constexpr float CLOSE_DELAY = 0.3f;
constexpr float CHORD_VOLUME = 0.6f;
}  // namespace

void CharacterUnlockedState::Init() {
    // The buttons belong to this screen's tree and go with it.
    if (WKGuiObject* play = buttonPlay.Get()) play->SetHandler([this] { OnPlayTouch(); });
    if (WKGuiObject* close = buttonClose.Get()) close->SetHandler([this] { OnCloseTouch(); });
    // The timer's callback tests this Ref instead of using a bare this, so it does nothing once
    // the Ref is empty.
    Ref<CharacterUnlockedState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->OnShown();
        },
        SHOW_TIME, 1));
}

void CharacterUnlockedState::OnShown() {
    // Set before the sound manager is looked up: returning first when there is none would leave a
    // screen that can't be closed.
    showed = true;
    WKSoundManager* sound = WKSoundManager::GetInstance();
    if (!sound) return;
    // The three notes are started in one go, so they sound as a chord, each at 0.6 volume.
    for (int note : {1, 3, 5}) sound->PlaySound(Sounds::HIGHLIGHT_BASE + std::to_string(note), CHORD_VOLUME);
}

void CharacterUnlockedState::SetNumber(int n) {
    // Stored before the early return, so the play button selects the right character even when no
    // picture can be shown.
    number = n;
    SpriteRenderer* picture = shape.Get();
    const Shapes* shapes = Shapes::GetInstantce();
    if (!picture || !shapes) return;
    picture->SetPicture(shapes->GetIconSpriteOfShape(number, false));
    FitPictureInto(*picture, {SHAPE_BOX, SHAPE_BOX});
}

void CharacterUnlockedState::OnPlayTouch() {
    // Comes before the two refreshes, because the grid's buttons read the current character from
    // GameData to place the check mark.
    GameData::GetInstance().SetCurrentCharacter(number, false);
    if (MainMenuState* menu = MainMenuState::GetInstance()) menu->InitCharacterButton();
    if (SelectCharacterState* grid = SelectCharacterState::GetInstance()) grid->UpdateAllButtons();
    OnCloseTouch();
}

void CharacterUnlockedState::OnCloseTouch() {
    // The closing test also keeps a second touch from scheduling another pop, which would run the
    // check for new characters twice.
    if (!showed || closing) return;
    closing = true;
    RunHideGuiTweens();
    // The next new character, if any, is announced in turn.
    PopAfter(CLOSE_DELAY, [] { GameData::GetInstance().CheckNewCharacterUnlocked(); });
}

}  // namespace stackora
