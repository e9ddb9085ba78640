#pragma once
// The reward for finishing the three daily challenges, over the challenge list: one or
// two of each booster (rainbow, drop, rotate), drawn at random, with the stock the
// player now holds. The boosters are saved the moment they are granted. The screen
// closes on its buttons or the back key once it has been up for 0.75 s, and then looks
// for a character the completion unlocked.

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class TextLabel;
class WKGuiObject;

class DailyChallengeRewardState : public WKGameState {
public:
    static constexpr float SHOW_GUARD = 0.75f;

    // Grants the boosters and shows them.
    void Init() override;
    void OnCloseTouch();
    void OnAndroidBackTouch() override { OnCloseTouch(); }
    void OnHide();

    Ref<TextLabel> boosterRainbow, boosterDrop, boosterRotate;
    Ref<TextLabel> boosterRainbowReward, boosterDropReward, boosterRotateReward;
    Ref<WKGuiObject> buttonClose, buttonOk;
    bool showed = false;

    // What this screen granted, in the order drawn.
    int rainbowWon = 0, dropWon = 0, rotateWon = 0;

private:
    bool closing = false;
};

}  // namespace stackora
