// The challenge list: the arithmetic of its scrolling, where it opens, flicks that glide
// and drags that stretch past the ends, presses against drags, the daily strip's
// countdown, and the looks of the buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/States.h"
#include "game/frame/WKUtils.h"
#include "game/gui/WKBitmapText.h"
#include "game/menus/MainMenuState.h"
#include "game/progression/ChallengeButton.h"
#include "game/progression/ChallengeDescriptionState.h"
#include "game/progression/ChallengeListScroll.h"
#include "game/text_sound/StringTable.h"
#include "game/text_sound/WKStringManager.h"
#include "challenge_screens_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

TEST(ChallengeListScroll, DragsStretchPastTheEndsAndFlingsGlideToAStop) {
    struct DragCase {
        float wanted, expected;
    };
    // Ends at -40 and 5000.
    for (DragCase c : {DragCase{100, 100}, {-40, -40}, {-140, -70}, {5000, 5000}, {5200, 5060}})
        EXPECT_FLOAT_EQ(ChallengeListScroll::Drag(c.wanted, -40, 5000), c.expected) << c.wanted;

    struct FlingCase {
        float finger, expected;
    };
    for (FlingCase c : {FlingCase{1000, 1500}, {-1000, -1500}, {2500, 3000}, {-9000, -3000}, {60, 0}, {-66, 0}, {67, 100.5f}})
        EXPECT_FLOAT_EQ(ChallengeListScroll::Fling(c.finger, 3000, 100), c.expected) << c.finger;

    struct GlideCase {
        float speed, dt, expected;
    };
    for (GlideCase c : {GlideCase{3000, 0.2f, 2500}, {-3000, 0.2f, -2500}, {100, 0.1f, 0}, {-100, 0.1f, 0}, {0, 0.1f, 0}})
        EXPECT_NEAR(ChallengeListScroll::Decelerate(c.speed, 2500, c.dt), c.expected, 1e-3) << c.speed;
}

TEST(ChallengeListScroll, TheOpeningBringsTheRowOfTheFirstOpenChallengeIntoView) {
    struct Case {
        int first;
        float expected;
    };
    // Rows are 200 apart with a block gap of 70 every four rows (17.5 a row on average);
    // rows after the first keep 100 above them.
    for (Case c : {Case{0, -40}, {2, -40}, {3, 277.5f}, {41, 2887.5f}, {84, 6150}})
        EXPECT_FLOAT_EQ(ChallengeListScroll::Opening(c.first, -40, 200), c.expected) << c.first;
    // 28 rows and their gaps, under the daily strip's 330, through a window 1400 high.
    EXPECT_FLOAT_EQ(ChallengeListScroll::Bottom(28, 200, 1400, -330), 6090 - 1400 + 330);
}

class ChallengeListTest : public ChallengeScreensTest {
protected:
    ChallengeButton& Button(SelectChallengeState& list, int number) { return *list.allButtons[number]; }
    // A drag of the finger from `from` to `to` (virtual units) in `steps` frames.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Down(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        Up(to);
        Frame();
    }
};

TEST_F(ChallengeListTest, OpensWhereThePlayerLeftItOrAtTheFirstOpenChallenge) {
    StartOnMenu();
    struct Case {
        int completed;  // challenges 0 to completed - 1
        float expected;
        bool atTheEnd = false;  // past the end: the end of the grid instead
    };
    for (Case c : {Case{0, -40}, {41, 2887.5f}, {84, 6150, true}}) {
        SCOPED_TRACE(c.completed);
        std::vector<int32_t>& done = GameData::GetInstance().data.challengesCompleted;
        done.resize(c.completed);
        std::iota(done.begin(), done.end(), 0);
        Manager().ChangeState(States::SELECT_CHALLENGE_STATE);
        SelectChallengeState* list = WaitFor<SelectChallengeState>();
        ASSERT_NE(list, nullptr);
        EXPECT_FLOAT_EQ(list->GetScroll(), c.atTheEnd ? list->layerBottomY : c.expected);
        if (c.completed == 41) {
            // The first open challenge's row lies in the window between the bands.
            float y = Button(*list, 41).GetTransform().GetPosition().y;
            EXPECT_LT(y, list->topBorderY);
            EXPECT_GT(y, -WKConstants::SCREEN_HEIGHT / 2 + 150);
        }
    }
    // A drag is remembered: the next opening goes back there.
    SelectChallengeState* list = Top<SelectChallengeState>();
    Drag({0, 0}, {0, -300}, 30);
    RunFor(2);
    float left = list->GetScroll();
    EXPECT_FLOAT_EQ(SelectChallengeState::lastBallsY, left);
    Manager().ChangeState(States::SELECT_CHALLENGE_STATE);
    EXPECT_FLOAT_EQ(WaitFor<SelectChallengeState>()->GetScroll(), left);
}

TEST_F(ChallengeListTest, AFlickGlidesOnSlowingDownAndADragPastAnEndSpringsBack) {
    StartOnMenu();
    SelectChallengeState* list = OpenList();
    ASSERT_NE(list, nullptr);
    // Upwards, 600 units in 0.1 s: far past the cap of 3000 a second. The glide has had
    // the release's frame already: 2500 a second squared slows it by 41.7 a frame.
    constexpr float FRAME_SLOWING = 2500.0f / 60;
    Drag({0, -400}, {0, 200}, 6);
    EXPECT_NEAR(list->speedY, 3000 - FRAME_SLOWING, 0.5f);
    float released = list->GetScroll();
    RunFor(0.2f);
    EXPECT_NEAR(list->speedY, 3000 - 13 * FRAME_SLOWING, 0.5f);
    EXPECT_NEAR(list->GetScroll() - released, 537, 5);
    RunFor(1.5f);
    EXPECT_EQ(list->speedY, 0);
    float stopped = list->GetScroll();
    EXPECT_NEAR(stopped - released, 3000 * 3000 / (2 * 2500.0f) - 3000.0f / 60, 40);
    EXPECT_LE(stopped, list->layerBottomY);

    // Down to the top and 300 units further: past the end the grid moves by 0.3 of it.
    const float top = list->layerTopY;
    Down({0, 300});
    Frame();
    for (int i = 1; i <= 60; ++i) {
        Move({0, 300 - (stopped - top + 300) * i / 60.0f});
        Frame();
    }
    EXPECT_NEAR(list->GetScroll(), top - 90, 0.5f);
    Up({0, 300 - (stopped - top + 300)});
    Frame();
    EXPECT_TRUE(list->edgeTween);
    EXPECT_EQ(list->speedY, 0);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(list->GetScroll(), top);
    EXPECT_FALSE(list->edgeTween);
}

TEST_F(ChallengeListTest, ATapOpensTheChallengeButADragFromItScrolls) {
    StartOnMenu();
    SelectChallengeState* list = OpenList();
    ASSERT_NE(list, nullptr);
    Vec2 onFive = Button(*list, 4).GetHitBox()->centre;
    Drag(onFive, onFive + Vec2{0, 40}, 40);  // too slow to glide on
    EXPECT_EQ(Top<SelectChallengeState>(), list);
    EXPECT_NEAR(list->GetScroll(), list->layerTopY + 40, 1e-3);
    EXPECT_FALSE(Button(*list, 4).selected);

    RunFor(1);
    Press("challenge_4");
    auto* description = WaitFor<ChallengeDescriptionState>();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->number, 4);
    EXPECT_FALSE(description->daily);
    EXPECT_EQ(description->header->GetText(), "Challenge 5");
    EXPECT_EQ(description->descriptionText->GetText(), "Reach the height of 12.\n- Small shapes.");
    EXPECT_FLOAT_EQ(SelectChallengeState::lastBallsY, list->GetScroll());

    // Closing uncovers the list; a button scrolled under the top band takes no touch.
    BackKey();
    RunFor(0.3f);
    ASSERT_EQ(Top<SelectChallengeState>(), list);
    Drag({0, -300}, {0, 500}, 40);
    RunFor(2);
    ChallengeButton& hidden = Button(*list, 3);
    ASSERT_GT(hidden.GetTransform().GetPosition().y, list->topBorderY + 80);
    Vec2 at = hidden.GetTransform().GetPosition().XY();
    if (!hidden.Object().ActiveSelf()) hidden.Object().SetActive(true);  // as if the bands left it drawn
    EXPECT_FALSE(hidden.HitTestSmart(at));
}

TEST_F(ChallengeListTest, LockedDailiesCountDownAndUnlockWhenTheirTimeComes) {
    Clock::SetFixed(LocalTime(0, 9));
    StartOnMenu();
    GameData& data = GameData::GetInstance();
    data.data.nextDailyChallengeTime = DotNetDateTime::Now() + std::chrono::seconds(3600 + 120 + 3);
    SelectChallengeState* list = OpenList();
    ASSERT_NE(list, nullptr);
    TextLabel& timer = *list->daylyChallengesTimer;
    EXPECT_EQ(timer.GetText(), "01:02:03");
    EXPECT_TRUE(timer.Object().ActiveInHierarchy());
    EXPECT_FALSE(list->rewardData->ActiveSelf());
    for (auto& button : list->dailyChallengeButtons) {
        EXPECT_FALSE(button->inputEnabled);
        EXPECT_TRUE(button->lockIcon->Object().ActiveSelf());
        EXPECT_FALSE(button->numberLabel->Object().ActiveSelf());
    }

    Clock::Advance(std::chrono::seconds(3600 + 120));
    Frame();
    EXPECT_EQ(timer.GetText(), "00:00:03");
    Clock::Advance(std::chrono::seconds(3));
    Frame();
    EXPECT_FALSE(timer.Object().ActiveInHierarchy());
    EXPECT_FALSE(list->rewardData->ActiveSelf()) << "until the list is opened again";
    // One after another they unlock, swell and settle back.
    float peak[3] = {0, 0, 0}, peakAt[3] = {0, 0, 0};
    for (int frame = 1; frame <= 60; ++frame) {
        Frame();
        for (int k = 0; k < 3; ++k) {
            float scale = list->dailyChallengeButtons[k]->GetTransform().GetLocalScale().x;
            if (scale > peak[k]) {
                peak[k] = scale;
                peakAt[k] = frame / 60.0f;
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(peak[k], 1.1f, 0.03f) << k;
        EXPECT_NEAR(peakAt[k], 0.2f + 0.25f * k, 0.05f) << k;
    }
    for (auto& button : list->dailyChallengeButtons) {
        EXPECT_TRUE(button->inputEnabled);
        EXPECT_FALSE(button->lockIcon->Object().ActiveSelf());
        EXPECT_NEAR(button->GetTransform().GetLocalScale().x, 0.8f, 1e-3);
    }
    Press("daily_1");
    auto* description = WaitFor<ChallengeDescriptionState>();
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->daily);
    EXPECT_EQ(description->header->GetText(), "Challenge 2");
    EXPECT_EQ(description->descriptionText->GetText(), data.GetDaylyChallenge(1)->GetDescription());
}

TEST_F(ChallengeListTest, EachColourGroupHasItsColoursAndCompletedChallengesTheirMark) {
    StartOnMenu();
    GameData::GetInstance().data.challengesCompleted = {12, 83};
    GameData::GetInstance().data.dailyChallengesCompleted = {false, true, false};
    SelectChallengeState* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->challengesCounter->GetText(), "2/84");
    struct Case {
        int number;
        int color;  // 0xRRGGBB
        bool completed;
    };
    for (Case c : {Case{0, 0x29E2B4, false}, {11, 0x29E2B4, false}, {12, 0x9AD5FF, true}, {13, 0x54B8FF, false},
                   {72, 0x9F0000, false}, {83, 0xCD2626, true}}) {
        SCOPED_TRACE(c.number);
        ChallengeButton& button = Button(*list, c.number);
        Color expected = WKUtils::ToRgbColor(c.color);
        Color shown = button.icon->GetColor();
        EXPECT_NEAR(shown.r, expected.r, 1e-4);
        EXPECT_NEAR(shown.g, expected.g, 1e-4);
        EXPECT_NEAR(shown.b, expected.b, 1e-4);
        EXPECT_EQ(button.completeMark->Object().ActiveSelf(), c.completed);
        EXPECT_EQ(button.numberLabel->text, std::to_string(c.number + 1));
    }
    // A press darkens the disc until the finger lets go.
    ChallengeButton& open = Button(*list, 13);
    open.Select(true);
    EXPECT_NEAR(open.icon->GetColor().b, WKUtils::ToRgbColor(0x54B8FF).b * 0.8f, 1e-4);
    open.Select(false);
    // The dailies are white, numbered 1 to 3.
    ChallengeButton& daily = *list->dailyChallengeButtons[1];
    EXPECT_EQ(daily.icon->GetColor().WithAlpha(1), Color::White());
    EXPECT_TRUE(daily.completeMark->Object().ActiveSelf());
    EXPECT_EQ(daily.numberLabel->text, "2");
}

TEST_F(ChallengeListTest, TheBackButtonAndTheBackKeyReturnToTheMenu) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        StartOnMenu();
        ASSERT_NE(OpenList(), nullptr);
        if (key) BackKey();
        else Press("back");
        ASSERT_NE(WaitFor<MainMenuState>(), nullptr);
        EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
    }
}

TEST_F(ChallengeListTest, TheDailyRewardIsToldInEveryLanguage) {
    StartOnMenu();
    for (Language language : StringTable::AllLanguages()) {
        SCOPED_TRACE(StringTable::Name(language));
        WKStringManager::GetInstance().UseLanguage(language);
        Manager().ChangeState(States::SELECT_CHALLENGE_STATE);
        auto* list = Top<SelectChallengeState>();
        ASSERT_NE(list, nullptr);
        // The strip's reward line, whose caption most languages leave empty, stands centred.
        std::vector<Renderable*> parts;
        list->rewardData->GetComponentsInChildren(parts);
        float left = 1e9f, right = -1e9f;
        for (Renderable* part : parts) {
            const Rect& bounds = part->GetBounds();
            if (bounds.Width() <= 0) continue;
            left = std::min(left, bounds.xMin);
            right = std::max(right, bounds.xMax);
        }
        ASSERT_LT(left, right);
        EXPECT_NEAR((left + right) * 0.5f, list->dailyChallengesGO->transform.GetPosition().x, 1);
        // The reward dialog has a title in every language.
        ASSERT_NE(Manager().PushState(States::DAILY_CHALLENGE_REWARD_STATE), nullptr);
        SceneObject* title = Manager().GetTopState()->Object().FindChild("panel/title");
        ASSERT_NE(title, nullptr);
        EXPECT_NE(title->GetComponent<TextLabel>()->GetText(), "");
    }
}

}  // namespace
