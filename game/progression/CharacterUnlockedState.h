#pragma once
// Announces a free character that a condition has just unlocked
// ("prefabs/states/characterunlockstate"), over whatever screen made the check: its
// picture on a festive card, and a button to play with it at once. It takes no
// close or back in its first 0.75 s, when a chord sounds. When it closes the next new
// character, if any, is announced in turn.

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"
#include "game/progression/ICharacterUnlockScreen.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;
class TextLabel;
class WKGuiObject;

class CharacterUnlockedState : public WKGameState, public ICharacterUnlockScreen {
public:
    static constexpr float SHOW_TIME = 0.75f;
    static constexpr float SHAPE_BOX = 180;

    void Init() override;
    void SetNumber(int number) override;
    // Selects the character (and saves), repaints the screens below that show it, closes.
    void OnPlayTouch();
    // Once shown: hides the screen, pops it 0.3 s later and asks for the next new character.
    void OnCloseTouch();
    void OnAndroidBackTouch() override { OnCloseTouch(); }

    Ref<WKGuiObject> buttonPlay;
    Ref<WKGuiObject> buttonClose;
    Ref<TextLabel> descriptionText;
    int number = 0;
    Ref<SceneObject> panel;
    Ref<SpriteRenderer> shape;
    bool showed = false;
    bool closing = false;

private:
    void OnShown();
};

}  // namespace stackora
