#pragma once
// The boosters screen, over a run: the three boosters with the stock of each. Choosing
// one that is in stock closes the screen and then applies it on the play state; a touch
// anywhere else, or the back key, just closes it. In a challenge whose shapes turn or
// jiggle by themselves the rotate booster is locked and shows no stock.

#include <functional>

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class ChallengeBase;
class SpriteRenderer;
class TextLabel;
class WKButtonUpDownIcon;
class WKGuiObject;

class BoostersState : public WKGameState {
public:
    static constexpr float HIDE_TIME = 0.2f;

    // Called right after the push by the play state, with the run's challenge (or none).
    void InitData(ChallengeBase* challenge);
    void OnRainbowTouch();
    void OnDropTouch();
    void OnRotateTouch();
    // Closes the screen; once it is gone, runs `booster` (the play state is on top again).
    void RunBooster(std::function<void()> booster);
    bool OnMouseDown(Vec2 pos) override;
    void OnAndroidBackTouch() override { RunBooster({}); }

    Ref<WKGuiObject> buttonBoosterRainbow, buttonBoosterDrop;
    Ref<WKButtonUpDownIcon> buttonBoosterRotate;
    Ref<TextLabel> rainbowText, dropText, rotateText;
    Ref<SpriteRenderer> rotateMark;

private:
    bool closing = false;
};

}  // namespace stackora
