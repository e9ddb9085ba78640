// The show of a newly bought upgrade on the idle play state: the rise of the water with
// its haptics, the blinks, the flips between an old and a new look, the camera's glides,
// the actors held still while they blink, the banner, the tap-to-continue screen and
// the review prompt. Every one of the 24 shows is played to its end.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/services/DesktopReview.h"
#include "engine/services/Services.h"
#include "game/frame/TapToContinueState.h"
#include "game/scene/AerostatController.h"
#include "game/scene/BirdController.h"
#include "game/scene/FishController.h"
#include "game/scene/SharkController.h"
#include "game/scene/SparrowController.h"
#include "game/scene/WaterController.h"
#include "effects_test_support.h"
#include "upgrades_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

constexpr float FRAME = 1.0f / 60;

// Times the shows by stepping single frames and looking at the scene and the state stack after
// each. Times are therefore only exact to a frame, and the tests allow two.
class UpgradeShows : public UpgradeTest {
protected:
    bool TapToContinueOnTop() { return dynamic_cast<TapToContinueState*>(Manager().GetTopState()) != nullptr; }
    bool BannerShows() { return Find("upgrade_completed_effect") != nullptr; }
    // Seconds from now until `happens`, or -1 when it does not within `limit`.
    float SecondsUntil(const std::function<bool()>& happens, float limit = 10) {
        // The condition is checked before each step, so something already true gives 0 and no
        // frame is run. Two calls in a row thus measure from one event to the next without a gap.
        for (float t = 0; t < limit; t += FRAME) {
            if (happens()) return t;
            Frame();
        }
        return -1;
    }
};

TEST_F(UpgradeShows, TheWaterRisesWithTenSelectionHapticsAndTheBannerComesBeforeItSettles) {
    StartWith(0);
    // The language is fixed because the banner's text is compared below.
    PlayIn(Language::eng);
    BuyAndShow();
    // Drops what the purchase itself may have delivered, so that only the show's haptics are
    // counted.
    Haptics().ClearDelivered();
    std::vector<float> selections;
    float bannerAt = -1, waterAtBanner = 0, tapToContinueAt = -1;
    // Six seconds cover the whole course: the show starts at 0.8 s, the banner comes at 2.8 s and
    // the tap-to-continue screen at 4.8 s.
    for (int frame = 1; frame <= 360; ++frame) {
        Frame();
        float t = frame * FRAME;  // since the purchase
        for (HapticKind kind : Haptics().Delivered())
            if (kind == HapticKind::Selection) selections.push_back(t);
        // Emptied every frame, so each haptic is recorded once, with the time of the frame that
        // delivered it.
        Haptics().ClearDelivered();
        // Looked up anew each frame, since the water does not exist until the show begins.
        WaterController* water = Play().water.Get();
        if (!water) {
            EXPECT_LT(t, 0.8f + FRAME / 2) << "the show begins 0.8 s after the purchase";
            continue;
        }
        // The water waits at its lowest place for 0.7 s after it appears at 0.8 s, and only then
        // rises.
        if (t < 1.5f) {
            EXPECT_EQ(water->GetTransform().GetLocalPosition().y, -500) << t;
        }
        if (bannerAt < 0 && BannerShows()) {
            bannerAt = t;
            waterAtBanner = water->GetTransform().GetLocalPosition().y;
            EXPECT_EQ(Find("upgrade_completed_effect")->GetComponentInChildren<TextLabel>()->GetText(),
                      "Upgrade completed!");
        }
        if (tapToContinueAt < 0 && TapToContinueOnTop()) tapToContinueAt = t;
    }
    ASSERT_EQ(selections.size(), 10u);
    // The first haptic comes one interval after the rise starts, at 1.65 s; nine more intervals
    // put the last at about 3 s, after the banner has appeared.
    EXPECT_NEAR(selections[0], 0.8f + 0.7f + 0.15f, 2 * FRAME);
    for (size_t i = 1; i < selections.size(); ++i) EXPECT_NEAR(selections[i] - selections[i - 1], 0.15f, 2 * FRAME);
    EXPECT_NEAR(bannerAt, 0.8f + 2, 2 * FRAME);
    EXPECT_LT(waterAtBanner, -1) << "still rising";
    EXPECT_GT(waterAtBanner, -100);
    EXPECT_EQ(Play().water->GetTransform().GetLocalPosition().y, 0);
    EXPECT_NEAR(tapToContinueAt, bannerAt + 2, 2 * FRAME);
}

TEST_F(UpgradeShows, ANewObjectBlinksThreeTimesWithAHapticAtEverySwitch) {
    // With three bought, the next in the catalogue is the first sparrow.
    StartWith(3);
    BuyAndShow();  // the first sparrow
    // One frame beyond the delay, so the sparrow exists and the blinks are timed from its
    // appearance.
    Seconds(0.8f + FRAME);
    ASSERT_EQ(Play().sparrows.size(), 1u);
    SceneObject* sparrow = &Play().sparrows[0]->Object();
    Haptics().ClearDelivered();
    std::vector<std::pair<float, bool>> switches;
    bool shown = sparrow->ActiveSelf();
    for (float t = 0; t < 2.5f; t += FRAME) {
        Frame();
        // The assignment inside the pair also updates the state to compare with, so a switch is
        // recorded once and not on each following frame.
        if (sparrow->ActiveSelf() != shown) switches.push_back({t, shown = sparrow->ActiveSelf()});
    }
    ASSERT_EQ(switches.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(switches[i].first, 0.35f * (i + 1), 2 * FRAME);
        // The sparrow starts visible: even switches hide it and odd ones show it. The sixth, at
        // 2.1 s, leaves it visible.
        EXPECT_EQ(switches[i].second, i % 2 == 1);
    }
    int impacts = 0, successes = 0;
    for (HapticKind kind : Haptics().Delivered()) {
        impacts += kind == HapticKind::MediumImpact;
        successes += kind == HapticKind::Success;  // the big confetti of the announcement
    }
    EXPECT_EQ(impacts, 6);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(BannerShows());
}

TEST_F(UpgradeShows, ANewStageFlipsSevenTimesAndEndsOnTheNewLook) {
    struct Case {
        int bought;  // before the purchase
        std::function<SceneObject*(PlayState&)> object;
        std::function<std::vector<std::string>(PlayState&)> looks;  // old, new
    };
    // The counts pick lighthouse 3, pedestal 2 and boat 2, each of which replaces the look of an
    // object already in the scene.
    const Case cases[] = {
        {11, [](PlayState& p) { return p.lighthouse.Get(); },
         [](PlayState& p) { return std::vector{p.lighthouses[1], p.lighthouses[2]}; }},
        {9, [](PlayState& p) { return p.pedestal.Get(); },
         [](PlayState& p) { return std::vector{p.pedestals[1], p.pedestals[2]}; }},
        {21, [](PlayState& p) { return p.boat.Get(); }, [](PlayState& p) { return std::vector{p.boats[0], p.boats[1]}; }},
    };
    for (const Case& c : cases) {
        StartWith(c.bought);
        // Taken before the purchase: the flips must happen on this same object, not on a new one
        // put in its place.
        SceneObject* object = c.object(Play());
        std::vector<std::string> looks = c.looks(Play());
        BuyAndShow();
        Seconds(0.8f);
        std::vector<std::pair<float, std::string>> flips;
        std::string shown = PictureOf(object);
        float bannerAt = -1;
        for (float t = 0; t < 2.5f; t += FRAME) {
            Frame();
            if (PictureOf(object) != shown) flips.push_back({t, shown = PictureOf(object)});
            if (bannerAt < 0 && BannerShows()) bannerAt = t;
        }
        ASSERT_EQ(flips.size(), 7u) << c.bought;
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(flips[i].first, 0.5f + 0.2f * i, 2 * FRAME) << c.bought;
            // Even flips show the new look and odd ones the old, so an odd number of flips is
            // needed to end on the new one. The last falls at 0.5 + 6 * 0.2 = 1.7 s, together with
            // the banner.
            EXPECT_EQ(flips[i].second, looks[i % 2 == 0 ? 1 : 0]) << c.bought;
        }
        EXPECT_NEAR(bannerAt, 1.7f, 2 * FRAME) << c.bought;
        // StartWith starts a new game in each round, so the previous one is taken down first. The
        // framework calls TearDown again after the body, so it must bear a second call.
        TearDown();
    }
}

TEST_F(UpgradeShows, ActorsHoldStillWhileTheyBlinkAndMoveOnAfter) {
    struct Case {
        int bought;
        const char* name;
        float showStart;  // seconds from the purchase until the object exists
    };
    // The aerostat and the bird, whose shows also move the camera, appear later than the fish and
    // the shark.
    for (Case c : {Case{5, "aerostat", 0.8f + 0.8f + 0.3f}, Case{10, "tutorial_bird_1_2", 0.8f + 0.8f},
                   Case{13, "fish", 0.8f}, Case{18, "shark", 0.8f}}) {
        StartWith(c.bought);
        BuyAndShow();
        Seconds(c.showStart + 2 * FRAME);
        SceneObject* actor = Find(c.name);
        ASSERT_NE(actor, nullptr) << c.name;
        Vec3 held = actor->transform.GetLocalPosition();
        // Two frames plus 2 s end at about 2.03 s, just before the last blink. The further second
        // below goes well past it.
        Seconds(2.0f);  // the blinks end at 2.1 s
        EXPECT_EQ(actor->transform.GetLocalPosition(), held) << c.name;
        if (std::string(c.name) == "shark") {
            EXPECT_EQ(held, Vec3(100, -680, WKConstants::SHARK_Z));
        }
        Seconds(1.0f);
        EXPECT_NE(actor->transform.GetLocalPosition(), held) << c.name << " moves on";
        TearDown();
    }
}

TEST_F(UpgradeShows, EveryShowEndsInTheBannerAndTheTapToContinueScreen) {
    // Where the camera glides to for the upgrade bought as the n-th (0 stays put).
    const std::map<int, float> glides = {{4, 300}, {5, 700}, {8, 1200}, {10, 300}, {12, 2000},
                                         {16, 300}, {17, 3050}, {22, 3900}};
    for (int bought = 0; bought < 24; ++bought) {
        // Opened before the game starts, so warnings from building the scene count as well as
        // those from the show.
        LogCapture log;
        StartWith(bought);
        std::shared_ptr<IUpgrade> upgrade = BuyAndShow();
        float bannerAt = SecondsUntil([&] { return BannerShows(); });
        // The lower bound also catches a banner that never comes, for which SecondsUntil gives -1.
        EXPECT_GT(bannerAt, 2.4f) << upgrade->Name();
        EXPECT_LT(bannerAt, 4.3f) << upgrade->Name();
        EXPECT_NEAR(SecondsUntil([&] { return TapToContinueOnTop(); }), 2, 2 * FRAME) << upgrade->Name();
        // The key is the number owned before the purchase: 4 stands for the clouds, the fifth
        // upgrade, which take the camera to 300.
        auto glide = glides.find(bought);
        EXPECT_EQ(CameraY(), glide == glides.end() ? 0 : glide->second) << upgrade->Name();
        for (const LogCapture::Line& line : log.Lines())
            EXPECT_LT(line.level, LogLevel::Warning) << upgrade->Name() << ": " << line.text;
        TearDown();
    }
}

TEST_F(UpgradeShows, TheStoreIsAskedForAReviewAfterSomePurchasesOnly) {
    StartWith(0);
    auto& review = static_cast<DesktopReview&>(*engine->GetServices().review);
    std::vector<int> prompted;
    for (int bought = 1; bought <= 24; ++bought) {
        // Sets the count and calls the show's last step directly, since the prompt depends on how
        // many are owned and not on the animation.
        GameData::GetInstance().data.upgradesPurchased = bought;
        int before = review.PromptsShown();
        Play().ShowTapTocontinueState();
        Frames(2);  // the store answers on a later frame
        if (review.PromptsShown() > before) prompted.push_back(bought);
        // Removes the screen just opened, so that screens do not pile up over the play state from
        // round to round.
        Manager().PopState();
    }
    EXPECT_EQ(prompted, (std::vector<int>{1, 3, 5, 7, 10, 15}));
}

}  // namespace
