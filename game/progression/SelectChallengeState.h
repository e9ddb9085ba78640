#pragma once
// The challenge list: the normal challenges as a grid of round numbered buttons, three a
// row, in blocks of one colour group, under the strip of the three daily challenges
// (locked behind a countdown until the next daily set). The grid scrolls by dragging
// and flicking: it glides on and slows down, stops at the ends, and a drag past an end
// stretches and springs back. It opens scrolled to where the player left it, or to the
// first challenge still open. A button opens its challenge's description; the back
// button and the back key return to the main menu.
//
// The state is built anew each time the list is entered (ChangeState), so it always
// shows the saved data; only the scroll position (lastBallsY) is kept between openings.

#include <vector>

#include "engine/scene/Ref.h"
#include "game/frame/WKSwipableGameState.h"
#include "game/progression/ChallengeBase.h"

namespace stackora {

class ChallengeButton;
class SceneObject;
class SpriteRenderer;
class TextLabel;
class WKButtonUpDownIcon;

class SelectChallengeState : public WKSwipableGameState {
public:
    // The open list, or null; the scene owns it, the pointer is good until it is popped.
    static SelectChallengeState* GetInstance() { return instance; }
    // lastBallsY when there is no position to go back to.
    static constexpr float NO_POSITION = -10000;

    void Init() override;
    void UpdateLogic(float dt) override;
    // Every frame, on top or not (the list opens under a shade), and once the frame's
    // tweens have moved the grid.
    void ForceUpdateLogic(float dt) override;
    void LateUpdateLogic(float dt) override;
    bool OnMouseDown(Vec2 pos) override;
    void OnMouseMove(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void OnAndroidBackTouch() override { OnBackTouch(); }
    void OnDestroy() override;
    bool ScrolledAway(const WKGuiObject& object) const override;
    void RevealFocused(const WKGuiObject& object) override;

    // Shows the list at once, without its entry animation (back from a challenge run).
    void ComnpleteTweens();
    void OnChallengeTouch(int number);
    void OnDaylyChallengeTouch(int number);
    void OnBackTouch();
    // The daily set became playable while the list is open: the buttons unlock and pulse.
    void OnChallengesAvailable();
    // The entry animation: the grid rises into its opening position.
    void ShowChallenges();
    // The local y of the grid's container (a larger value shows later rows).
    float GetScroll() const;

    // From the screen's resource.
    Ref<WKButtonUpDownIcon> buttonBack;
    Ref<SceneObject> balls;
    Ref<TextLabel> coinsText;
    Ref<TextLabel> challengesCounter;
    Ref<SpriteRenderer> whiteTop, whiteBottom;
    Ref<SceneObject> dailyChallengesGO;
    std::vector<Ref<ChallengeButton>> dailyChallengeButtons;
    Ref<TextLabel> daylyChallengesHeader;
    Ref<TextLabel> daylyChallengesTimer;
    Ref<SceneObject> rewardData;

    int colsCount = 3;
    int rowsCount = 0;
    float iconsDistanceY = 200;
    float layerTopY = -40;
    float layerBottomY = 0;
    float topBorderY = 0;
    float daylyChallengesOffsetY = -330;
    float accelY = 2500;
    float maxSpeed = 3000;
    float minSpeed = 100;
    float speedY = 0;
    float oldLayerY = 0, touchPoint = 0;
    bool scrolling = false;
    bool showing = true;
    bool hidding = false;
    bool edgeTween = false;
    bool daylyChallenesAvailebleOnStart = false;
    std::vector<Ref<ChallengeButton>> allButtons;

    static inline ChallengeType challengeType = ChallengeType::normal;
    static inline float lastBallsY = NO_POSITION;

private:
    void PlaceBands();
    void BuildGrid(int count);
    void InitDailyStrip();
    void CentreRewardLine();
    // The grid's buttons take touches only in the window between the bands.
    void LimitTouchesToWindow();
    void SetScroll(float y);
    // Switches off what lies wholly under the bands: nothing of it shows at the screen's
    // edges, and there is less to draw.
    void HideWhatTheBandsCover();
    void SnapBackToEdge();
    void OpenDescription(int number, bool daily, ChallengeType type);
    void Register(ChallengeButton& button);
    // The lower edge of the top band less the upper edge of the bottom band.
    float WindowHeight() const;
    float BottomBandTopY() const;

    static inline SelectChallengeState* instance = nullptr;
};

}  // namespace stackora
