/*
 * Runs the challenge list: a grid of buttons that scrolls between a top and a bottom band, with a
 * strip of daily challenges. Init places the bands first, because their inner edges give the
 * window that the grid, the scroll limits, the strip and the touch areas are measured from. The
 * scroll position is the local y of the grid's container, moved by a drag, a glide or a tween; the
 * flags scrolling, showing and edgeTween keep these from working against each other. Touching a
 * button pushes the description screen, and the position reached is kept for the next opening.
 */
#include "game/progression/SelectChallengeState.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/ScrollReveal.h"
#include "game/frame/States.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/LoseToMainMenuTransitionState.h"
#include "game/gui/CompleteTweensBelow.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/ChallengeButton.h"
#include "game/progression/ChallengeDescriptionState.h"
#include "game/progression/ChallengeListScroll.h"
#include "game/progression/Challenges.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

STACKORA_COMPONENT(SelectChallengeState, WKSwipableGameState, FIELD(buttonBack), FIELD(balls), FIELD(coinsText),
                   FIELD(challengesCounter), FIELD(whiteTop), FIELD(whiteBottom), FIELD(dailyChallengesGO),
                   FIELD(dailyChallengeButtons), FIELD(daylyChallengesHeader), FIELD(daylyChallengesTimer),
                   FIELD(rewardData));

namespace {
constexpr float HALF_LAYOUT_HEIGHT = 666.5f;  // of the 1000 x 1333 layout the bands are placed for
constexpr float BAND_Z = -0.3f;
constexpr Vec3 TOP_BAND_SCALE{20, 5, 1}, BOTTOM_BAND_SCALE{20, 6, 1};
// Centres of the columns: the first three stand at -300, 0 and 300.
constexpr float COLUMN_X0 = -300, COLUMN_STEP = 300;
constexpr float FIRST_ROW_BELOW_STRIP = 80;
constexpr float STRIP_BELOW_BAND = 140;
constexpr float HEADER_MAX_WIDTH = 850;
constexpr float ENTRY_DROP = 400, ENTRY_TIME = 0.35f;
constexpr float EDGE_SNAP_TIME = 0.25f;
// How far a grid button (its check mark) and the daily strip reach above and below
// their centres.
constexpr float BUTTON_REACH = 80, STRIP_REACH = 160;
// The step is longer than one scaling, so a button starts to grow only after the one before it has
// reached its full size.
constexpr float PULSE_STEP = 0.25f, PULSE_TIME = 0.2f, PULSE_UP = 1.1f, PULSE_REST = 0.8f;
}  // namespace

// The order matters: PlaceBands sets topBorderY, which BuildGrid and InitDailyStrip build on, and
// LimitTouchesToWindow needs the grid's buttons to exist. ShowChallenges comes last because it
// needs the scroll limits.
void SelectChallengeState::Init() {
    instance = this;
    if (dailyChallengesGO) dailyChallengesGO->SetActive(true);
    GameData& data = GameData::GetInstance();
    if (TextLabel* coins = coinsText.Get()) coins->SetText(std::to_string(data.GetCoins()));
    if (WKButtonUpDownIcon* back = buttonBack.Get()) back->SetHandler([this] { OnBackTouch(); });

    PlaceBands();
    const int count = static_cast<int>(Challenges().all.size());
    if (TextLabel* counter = challengesCounter.Get())
        counter->SetText(std::to_string(data.GetChallengesCompleted()) + "/" + std::to_string(count));
    BuildGrid(count);
    for (size_t k = 0; k < allButtons.size(); ++k) {
        if (ChallengeButton* button = allButtons[k].Get()) {
            // The index in allButtons is the challenge's number. This status, for the list's own
            // challengeType, replaces the one BuildGrid gave for the normal type.
            button->SetCompletedStatus(data.IsChallengeCompleted(static_cast<int>(k), challengeType));
            button->SetNumber(static_cast<int>(k), false);
        }
    }
    // Rounds up so that a part-filled last row counts: with three columns, 100 challenges give
    // (100 + 2) / 3 = 34 rows.
    rowsCount = (count + colsCount - 1) / colsCount;
    layerBottomY = ChallengeListScroll::Bottom(rowsCount, iconsDistanceY, WindowHeight(), daylyChallengesOffsetY);
    InitDailyStrip();
    LimitTouchesToWindow();
    ShowChallenges();
}

void SelectChallengeState::OnDestroy() {
    // Another screen of this class may have registered itself in the meantime, and its entry must
    // stay.
    if (instance == this) instance = nullptr;
}

void SelectChallengeState::PlaceBands() {
    const bool night = GameData::GetInstance().IsNightMode();
    // Puts a band's outer edge on edgeY and lets it reach inwards; towardCentre is 1 for the
    // bottom band and -1 for the top one. A sprite 100 high at scale 5 is 500 tall, so its centre
    // goes 250 inside the edge.
    auto place = [&](SpriteRenderer* band, Vec3 scale, float edgeY, float towardCentre) {
        if (!band) return;
        Transform& t = band->GetTransform();
        t.SetParent(&GetTransform(), false);
        t.SetLocalScale(scale);
        float half = band->GetSize().y * scale.y * 0.5f;
        t.SetLocalPosition({0, edgeY + towardCentre * half, BAND_Z});
        if (night) band->SetColor(WKConstants::NIGHT_COLOR);
    };
    place(whiteBottom.Get(), BOTTOM_BAND_SCALE, -HALF_LAYOUT_HEIGHT - WKConstants::H_DIFF, 1);
    place(whiteTop.Get(), TOP_BAND_SCALE, WKConstants::H_DIFF + HALF_LAYOUT_HEIGHT, -1);
    // The top band's lower edge, in world units, is the upper limit of the window. Without a band
    // the window reaches the top of the screen.
    if (SpriteRenderer* top = whiteTop.Get())
        topBorderY = top->GetTransform().GetPosition().y - top->GetSize().y * TOP_BAND_SCALE.y * 0.5f;
    else
        topBorderY = WKConstants::SCREEN_HEIGHT * 0.5f;
}

// The window's lower limit, the counterpart of topBorderY, but worked out from the band at each
// call rather than stored. Without a band it is the bottom of the screen.
float SelectChallengeState::BottomBandTopY() const {
    if (SpriteRenderer* bottom = whiteBottom.Get())
        return bottom->GetTransform().GetPosition().y + bottom->GetSize().y * BOTTOM_BAND_SCALE.y * 0.5f;
    return -WKConstants::SCREEN_HEIGHT * 0.5f;
}

float SelectChallengeState::WindowHeight() const { return topBorderY - BottomBandTopY(); }

// Creates one button per challenge, row by row downwards. Without a container allButtons stays
// empty, and the rest of Init still runs.
void SelectChallengeState::BuildGrid(int count) {
    SceneObject* container = balls.Get();
    if (!container) {
        Log::Error("the challenge list has no container for its buttons; it shows none");
        return;
    }
    float y = topBorderY + daylyChallengesOffsetY - FIRST_ROW_BELOW_STRIP;
    for (int k = 0; k < count; ++k) {
        SceneObject* object = CreateResource("challenge_button", container->transform);
        ChallengeButton* button = object ? object->GetComponent<ChallengeButton>() : nullptr;
        if (button) {
            object->SetName("challenge_" + std::to_string(k));
            button->SetNumber(k, false);
            object->transform.SetLocalPosition({COLUMN_X0 + COLUMN_STEP * (k % colsCount), y, 0});
            button->RunShowWithAlphaAnim(0);
            button->SetHandler([this, k] { OnChallengeTouch(k); });
            Register(*button);
            button->SetCompletedStatus(GameData::GetInstance().IsChallengeCompleted(k, ChallengeType::normal));
        }
        // Null entries keep the numbers of the ones after them.
        allButtons.push_back(Ref<ChallengeButton>(button));
        const int placed = k + 1;
        // The row goes on until it is full or the last button is placed; only then does y move
        // down. The extra gap between groups is therefore tested only at the end of a row, so a
        // group has to fill whole rows to get it.
        if (placed % colsCount != 0 && placed != count) continue;
        y -= iconsDistanceY;
        // Each colour group is a block of its own.
        if (placed % ChallengeButton::GROUP_SIZE == 0) y -= ChallengeListScroll::GROUP_GAP * iconsDistanceY;
    }
}

// Adds the button to the screen's update and gui lists unless the gui list holds it already, so
// none is entered twice.
void SelectChallengeState::Register(ChallengeButton& button) {
    for (const auto& g : gui)
        if (g.Get() == &button) return;  // the strip's buttons came with the resource
    AddUpdatable(&button);
    AddGuiObject(&button);
}

void SelectChallengeState::InitDailyStrip() {
    GameData& data = GameData::GetInstance();
    if (TextLabel* title = daylyChallengesHeader.Get()) {
        title->SetText(WKStringManager::GetInstance().GetString("DAYLI_CHALLENGES"));
        float width = title->GetPreferredWidth();
        // Shrinks a long title to the width allowed and leaves a short one alone: a width of 1000
        // gives the scale 0.85.
        if (width > HEADER_MAX_WIDTH) title->GetTransform().SetLocalScale(Vec3{1, 1, 1} * (HEADER_MAX_WIDTH / width));
    }
    if (SceneObject* strip = dailyChallengesGO.Get()) {
        Vec3 p = strip->transform.GetLocalPosition();
        strip->transform.SetLocalPosition({0, topBorderY - STRIP_BELOW_BAND, p.z});
    }
    const bool available = data.IsDaylyChallengesAvailable();
    for (int k = 0; k < static_cast<int>(dailyChallengeButtons.size()); ++k) {
        ChallengeButton* button = dailyChallengeButtons[k].Get();
        if (!button) continue;
        button->SetNumber(k, true);
        button->RunShowWithAlphaAnim(0);
        button->SetHandler([this, k] { OnDaylyChallengeTouch(k); });
        Register(*button);
        button->SetCompletedStatus(data.IsDaylyChallengeCompleted(k));
        // Locked buttons and the timer go together, while the reward line shows only when the
        // daily challenges are open.
        button->SetLocked(!available);
    }
    if (TextLabel* timer = daylyChallengesTimer.Get()) {
        timer->SetText(data.GetTimeBeforeDaylyChallenges());
        timer->Object().SetActive(!available);
    }
    // Remembered so that UpdateLogic can tell when the challenges open while the screen is up.
    daylyChallenesAvailebleOnStart = available;
    if (SceneObject* reward = rewardData.Get()) reward->SetActive(available);
    CentreRewardLine();
}

// The reward line, its caption (empty in some languages) and the boosters' pictures,
// stands centred in the strip whatever the caption's length. The strip and the grid's
// container are unscaled, so a world offset is a local one.
void SelectChallengeState::CentreRewardLine() {
    SceneObject* reward = rewardData.Get();
    SceneObject* strip = dailyChallengesGO.Get();
    if (!reward || !strip) return;
    std::vector<Renderable*> parts;
    reward->GetComponentsInChildren(parts);
    float left = 0, right = 0;
    bool any = false;
    for (Renderable* part : parts) {
        const Rect& bounds = part->GetBounds();
        if (bounds.Width() <= 0) continue;  // an empty caption takes no room
        // The first part that has a width sets both edges, so the starting zeros never widen the
        // span.
        left = any ? std::min(left, bounds.xMin) : bounds.xMin;
        right = any ? std::max(right, bounds.xMax) : bounds.xMax;
        any = true;
    }
    if (!any) return;
    Vec3 p = reward->transform.GetLocalPosition();
    // The shift brings the middle of the span onto the strip's: edges at -100 and 300 have their
    // middle at 100, so with the strip at 0 the line moves by -100.
    float offset = strip->transform.GetPosition().x - (left + right) * 0.5f;
    reward->transform.SetLocalPosition({p.x + offset, p.y, p.z});
}

// A button partly under a band stays active, so its touches are limited to the window between the
// bands as well. This covers the grid and the daily strip.
void SelectChallengeState::LimitTouchesToWindow() {
    const float bottom = BottomBandTopY();
    for (const auto& list : {&allButtons, &dailyChallengeButtons})
        for (const auto& button : *list)
            if (button) button->SetTouchArea(bottom, topBorderY);
}

// Opens the list where it was left, or at the first uncompleted challenge when no position is kept
// yet, and slides it up into place.
void SelectChallengeState::ShowChallenges() {
    float target = lastBallsY;
    if (target == NO_POSITION) {
        // The max keeps the limits in order when the list is shorter than the window, since
        // std::clamp needs its low limit not to be above the high one.
        target = ChallengeListScroll::Opening(GameData::GetInstance().GetFirstUncompletedChallenge(), layerTopY,
                                              iconsDistanceY);
        // The last rows come into view at the grid's end, not beyond it.
        target = std::clamp(target, layerTopY, std::max(layerTopY, layerBottomY));
    }
    SceneObject* container = balls.Get();
    if (!container) {
        showing = false;
        return;
    }
    Transform& t = container->transform;
    Vec3 p = t.GetLocalPosition();
    // The grid starts 400 below its target, so a target of 200 starts at -200. That can lie
    // outside the scroll limits, and showing stops UpdateLogic from pulling it back during the
    // entry.
    t.SetLocalPosition({p.x, target - ENTRY_DROP, p.z});
    showing = true;
    // The completion goes through a Ref, which tests false once the screen is gone.
    Ref<SelectChallengeState> self(this);
    Tweens().MoveLocalY(t, target, ENTRY_TIME).OnComplete([self] {
        if (self) self->showing = false;
    });
}

void SelectChallengeState::ComnpleteTweens() {
    CompleteAllShowGuiTweens();
    // The grid's entry and the buttons' fades with the rest.
    CompleteTweensBelow(Object());
    // Completing the entry moves the grid at once, so what lies in the window has to be worked out
    // again.
    HideWhatTheBandsCover();
}

float SelectChallengeState::GetScroll() const { return balls ? balls->transform.GetLocalPosition().y : 0; }

void SelectChallengeState::SetScroll(float y) {
    if (!balls) return;
    Vec3 p = balls->transform.GetLocalPosition();
    balls->transform.SetLocalPosition({p.x, y, p.z});
}

// Refreshes the daily timer, then moves the list by its own momentum. The daily part comes before
// the early return, so the countdown goes on during a drag or the entry.
void SelectChallengeState::UpdateLogic(float dt) {
    WKSwipableGameState::UpdateLogic(dt);
    GameData& data = GameData::GetInstance();
    if (!data.IsDaylyChallengesAvailable()) {
        if (TextLabel* timer = daylyChallengesTimer.Get()) timer->SetText(data.GetTimeBeforeDaylyChallenges());
    } else if (!daylyChallenesAvailebleOnStart) {
        // Raised before the call so that the opening of the daily challenges is handled once.
        daylyChallenesAvailebleOnStart = true;
        OnChallengesAvailable();
    }
    if (showing || hidding || scrolling) return;

    if (speedY != 0) {
        speedY = ChallengeListScroll::Decelerate(speedY, accelY, dt);
        // Speed is in units per second: 600 over a step of 0.02 s moves the list by 12.
        SetScroll(GetScroll() + speedY * dt);
    }
    // A running snap or reveal is left alone, as clamping here would jump to the edge that the
    // tween is easing to. Otherwise a glide that passes a limit stops on it and loses its speed.
    if (!edgeTween) {
        float y = GetScroll();
        float clamped = std::clamp(y, layerTopY, std::max(layerTopY, layerBottomY));
        if (clamped != y) {
            SetScroll(clamped);
            speedY = 0;
        }
    }
    // Where a glide stops is where the list opens next time.
    if (lastBallsY != NO_POSITION) lastBallsY = GetScroll();
}

void SelectChallengeState::ForceUpdateLogic(float dt) {
    WKSwipableGameState::ForceUpdateLogic(dt);
    HideWhatTheBandsCover();
}

void SelectChallengeState::LateUpdateLogic(float dt) {
    WKSwipableGameState::LateUpdateLogic(dt);
    // Comes after the base class's work, so the buttons are judged by where they stand at the end
    // of it.
    HideWhatTheBandsCover();
}

// Switches off the buttons and the strip once they are wholly outside the window and back on when
// any part returns. With the top at 400 and a reach of 80, a button centred at 470 stays, since
// 390 is below 400, and one at 480 goes.
void SelectChallengeState::HideWhatTheBandsCover() {
    const float top = topBorderY, bottom = BottomBandTopY();
    auto showIfInWindow = [top, bottom](SceneObject& object, float reach) {
        float y = object.transform.GetPosition().y;
        bool inWindow = y - reach < top && y + reach > bottom;
        // SetActive is called only on a change, as this runs often and over the whole grid.
        if (object.ActiveSelf() != inWindow) object.SetActive(inWindow);
    };
    for (const auto& button : allButtons)
        if (button) showIfInWindow(button->Object(), BUTTON_REACH);
    if (SceneObject* strip = dailyChallengesGO.Get()) showIfInWindow(*strip, STRIP_REACH);
}

void SelectChallengeState::OnChallengesAvailable() {
    if (TextLabel* timer = daylyChallengesTimer.Get()) timer->Object().SetActive(false);
    for (int k = 0; k < static_cast<int>(dailyChallengeButtons.size()); ++k) {
        ChallengeButton* button = dailyChallengeButtons[k].Get();
        if (!button) continue;
        button->SetLocked(false);
        Transform& t = button->GetTransform();
        // The two scalings of a button follow each other and each button starts a step later:
        // button 2 grows from 0.5 s to 0.7 s and settles by 0.9 s.
        Tweens().ScaleLocal(t, PULSE_UP, PULSE_TIME).SetDelay(PULSE_STEP * k);
        Tweens().ScaleLocal(t, PULSE_REST, PULSE_TIME).SetDelay(PULSE_STEP * k + PULSE_TIME);
    }
}

bool SelectChallengeState::OnMouseDown(Vec2 pos) {
    bool taken = WKSwipableGameState::OnMouseDown(pos);
    // Cleared here by hand, not left to the snap's completion, because the tween is killed below.
    edgeTween = false;
    if (SceneObject* container = balls.Get()) {
        // A touch during the entry lets it finish at once, so the grid is free to scroll.
        if (showing) Tweens().Complete(container->transform);
        Tweens().Kill(container->transform);
    }
    scrolling = true;
    // The start of the drag: OnMouseMove works from these two values and not from the previous
    // move, so small errors don't add up.
    oldLayerY = GetScroll();
    touchPoint = pos.y;
    return taken;
}

void SelectChallengeState::OnMouseMove(Vec2 pos) {
    WKSwipableGameState::OnMouseMove(pos);
    if (!scrolling) return;
    // The grid follows the finger: with the grid at 200, touched at 50 and dragged to 90, the
    // position asked for is 240. Drag is given the limits along with it.
    float y = ChallengeListScroll::Drag(pos.y + oldLayerY - touchPoint, layerTopY, std::max(layerTopY, layerBottomY));
    SetScroll(y);
    lastBallsY = y;
}

bool SelectChallengeState::OnMouseUp(Vec2 pos) {
    // Replaces whatever speed was left from an earlier glide, which stood still while scrolling
    // was set. SnapBackToEdge sets it to zero again if the list was let go beyond a limit.
    if (scrolling) speedY = ChallengeListScroll::Fling(CalcSpeed().y, maxSpeed, minSpeed);
    scrolling = false;
    SnapBackToEdge();
    return WKSwipableGameState::OnMouseUp(pos);
}

// Eases a list released outside its limits back to the nearer one and does nothing inside them. If
// the list is shorter than the window, both sides lead to layerTopY: with limits 0 and -100, a
// list at 30 returns to 0.
void SelectChallengeState::SnapBackToEdge() {
    SceneObject* container = balls.Get();
    if (!container) return;
    float y = GetScroll();
    float edge = y < layerTopY ? layerTopY : y > layerBottomY ? std::max(layerTopY, layerBottomY) : y;
    if (edge == y) return;
    edgeTween = true;
    speedY = 0;
    Ref<SelectChallengeState> self(this);
    Tweens().MoveLocalY(container->transform, edge, EDGE_SNAP_TIME).OnComplete([self] {
        if (self) self->edgeTween = false;
    });
}

// Tells a grid object hidden by scrolling from one hidden along with the whole list: the container
// must still be active while the object is not.
bool SelectChallengeState::ScrolledAway(const WKGuiObject& object) const {
    const SceneObject* container = balls.Get();
    return container && container->ActiveInHierarchy() && object.GetTransform().IsChildOf(container->transform) &&
           !object.Object().ActiveInHierarchy();
}

// Scrolls the grid so that a focused button comes into the window. Objects outside the grid or
// without a hit box are ignored, as is everything once the screen is closing.
void SelectChallengeState::RevealFocused(const WKGuiObject& object) {
    SceneObject* container = balls.Get();
    std::optional<WKHitBox> box = object.GetHitBox();
    if (!container || !box || hidding || !object.GetTransform().IsChildOf(container->transform)) return;
    std::optional<float> target =
        RevealedListY(box->Bounds(), BottomBandTopY(), topBorderY, GetScroll(), layerTopY, layerBottomY);
    if (!target) return;
    if (showing) Tweens().Complete(container->transform);
    Tweens().Kill(container->transform);
    speedY = 0;
    // Set only after the earlier tweens are ended, so that a completion of theirs can't clear it.
    // It holds off the clamp in UpdateLogic until the new tween is done.
    edgeTween = true;
    lastBallsY = *target;
    Ref<SelectChallengeState> self(this);
    Tweens().MoveLocalY(container->transform, *target, REVEAL_TIME).OnComplete([self] {
        if (self) self->edgeTween = false;
    });
}

void SelectChallengeState::OnChallengeTouch(int number) { OpenDescription(number, false, challengeType); }

// The number counts within the daily strip, not the grid, and the true flag passed on tells the
// description so.
void SelectChallengeState::OnDaylyChallengeTouch(int number) { OpenDescription(number, true, ChallengeType::normal); }

void SelectChallengeState::OpenDescription(int number, bool daily, ChallengeType type) {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    // The data is handed over right after the push. If the push gives no such screen, the cast is
    // null and the step is skipped.
    if (auto* description = dynamic_cast<ChallengeDescriptionState*>(manager->PushState(States::CHALLENGE_DESCRIPTION_STATE)))
        description->SetData(number, daily, type);
    // Stored even if the list was never dragged, so coming back leads to this place instead of the
    // first uncompleted challenge.
    lastBallsY = GetScroll();
}

void SelectChallengeState::OnBackTouch() {
    if (hidding) return;
    // Makes a second touch push nothing more, and also stops the gliding and RevealFocused while
    // the transition runs.
    hidding = true;
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState<LoseToMainMenuTransitionState>();
}

}  // namespace stackora
