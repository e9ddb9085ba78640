#pragma once
// The dialog over the challenge list that says what a challenge asks for: its title
// ("Challenge 7"), its goal and rules, a play button that fades into the run and a
// close button (or the back key) that uncovers the list again.

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"
#include "game/progression/ChallengeBase.h"

namespace stackora {

class TextLabel;
class WKButtonUpDownIcon;
class WKGuiObject;

class ChallengeDescriptionState : public WKGameState {
public:
    // A title wider than this is shrunk to fit.
    static constexpr float HEADER_MAX_WIDTH = 500;
    // The rules' lines break between words to stay inside the card (840 wide).
    static constexpr float DESCRIPTION_MAX_WIDTH = 720;

    void Init() override;
    // Called right after the dialog is pushed: which challenge it describes.
    void SetData(int number, bool daily, ChallengeType type);
    // Skips the entry animation: the dialog stands fully shown.
    void ShowAtOnce();
    // The play button: the fade into the challenge run.
    void RunChallenge();
    void OnCloseTouch();
    void OnAndroidBackTouch() override { OnCloseTouch(); }

    Ref<WKButtonUpDownIcon> buttonPlay;
    Ref<WKGuiObject> buttonClose;
    Ref<TextLabel> header;
    Ref<TextLabel> descriptionText;

    int number = 0;
    bool daily = false;
    ChallengeType challengeType = ChallengeType::normal;

private:
    bool leaving = false;
};

}  // namespace stackora
