#pragma once
// How a locked free character is unlocked ("prefabs/states/characterdescriptionstate"),
// over the character screen: its picture, its condition and, for conditions that count
// something, how far the player has come ("12 / 30"). It closes with its close button,
// the back key or a touch outside its panel.

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;
class TextLabel;
class WKGuiObject;

class CharacterDescriptionState : public WKGameState {
public:
    // The side of the square the character's picture is fitted into.
    static constexpr float SHAPE_BOX = 180;

    void Init() override;
    // Free character `number`; called right after the screen is pushed.
    void SetNumber(int number);
    // The play button has nothing to start: a locked character can't be played with.
    void OnPlayTouch() {}
    // Hides the screen and pops it 0.2 s later; once.
    void OnCloseTouch();
    void OnAndroidBackTouch() override { OnCloseTouch(); }

    Ref<WKGuiObject> buttonPlay;
    Ref<WKGuiObject> buttonClose;
    Ref<TextLabel> descriptionText;
    Ref<TextLabel> progress;
    Ref<SceneObject> panel;
    Ref<SpriteRenderer> shape;
    // The plate behind the progress, hidden with it for conditions that count nothing.
    Ref<SceneObject> progressPlate;
    // The description breaks into lines this wide, and moves this far down into the
    // room the progress leaves when there is none.
    float descriptionWidth = 640;
    float descriptionDropWithoutProgress = 0;
    bool closing = false;
};

}  // namespace stackora
