/*
 * Drives the game's state stack frame by frame and checks which screens run, hear input and draw
 * in front. A recording screen writes each hook call into a journal owned by the fixture, so a
 * test clears the journal, injects input or pushes a state, runs frames, and compares what was
 * written. The remaining tests look at the stack, the log or counters directly. The game must be
 * started before anything is pushed, and it starts with two states on the stack, which the
 * expected counts include.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/frame/WKTimer.h"
#include "game/frame/ScreenContents.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace stackora {

// A screen that writes down what happens to it.
class RecorderState : public WKGameState {
public:
    // Static because the manager builds recorders from a prefab name, leaving no chance to hand
    // each one a journal. All recorders therefore write to the same list, and entries don't say
    // which one wrote them. Null turns recording off.
    static inline std::vector<std::string>* journal = nullptr;
    void Note(const std::string& what) {
        if (journal) journal->push_back(what);
    }
    void BeforeFirstUpdate() override { Note("first"); }
    void UpdateLogic(float dt) override {
        WKGameState::UpdateLogic(dt);
        Note("update");
        if (pushDuringUpdate) {
            // Cleared before the push, so setting the flag once pushes one screen rather than one
            // per update.
            pushDuringUpdate = false;
            WKStateManager::GetInstance()->PushState("prefabs/states/test_recorder");
        }
    }
    bool OnMouseDown(Vec2 pos) override {
        Note("down");
        return WKGameState::OnMouseDown(pos);
    }
    bool OnMouseUp(Vec2 pos) override {
        Note("up");
        return WKGameState::OnMouseUp(pos);
    }
    // Doesn't call the base handler: the key leaves a journal entry and nothing else.
    void OnAndroidBackTouch() override { Note("back"); }
    bool pushDuringUpdate = false;
};
STACKORA_COMPONENT(RecorderState, WKGameState);

}  // namespace stackora

namespace {

class StateManagerTest : public GameTest {
protected:
    void SetUp() override {
        // Set before the game starts so that no hook call is lost. TearDown clears it because the
        // static pointer outlives the fixture's vector.
        RecorderState::journal = &journal;
        StartGame();
    }
    void TearDown() override {
        RecorderState::journal = nullptr;
        GameTest::TearDown();
    }
    RecorderState* PushRecorder() {
        // Null when the push fails or the prefab's state isn't a RecorderState.
        return dynamic_cast<RecorderState*>(Manager().PushState("prefabs/states/test_recorder"));
    }
    std::vector<std::string> journal;
};

TEST_F(StateManagerTest, StartUpPushesThePlayStateThenTheMenuAndComputesTheScreen) {
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
    ASSERT_NE(PlayState::GetInstance(), nullptr);
    EXPECT_EQ(Manager().states.front().Get(), PlayState::GetInstance());
    // 540 x 960 pixels: the screen is 1777.78 units high.
    EXPECT_NEAR(WKConstants::SCREEN_HEIGHT, 1777.7778f, 1e-3);
    // Orthographic size is half the visible height: 1777.78 / 2 = 888.89.
    EXPECT_NEAR(Manager().camera2D->GetOrthographicSize(), 888.8889f, 1e-3);
    // Every state hangs from "all_states" under a root named after its class.
    SceneObject* root = Play().GetRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "PlayState");
    EXPECT_EQ(root->Parent()->Name(), "all_states");
}

TEST_F(StateManagerTest, APressAndAReleaseInOneFrameArriveAsDownThenUp) {
    PushRecorder();
    // Lets the hooks of a fresh push run first, so that clearing the journal leaves only what the
    // touch causes.
    Frame();
    journal.clear();
    Down({10, 10});
    Up({10, 10});
    Frame();
    std::vector<std::string> input;
    for (auto& e : journal)
        if (e == "down" || e == "up") input.push_back(e);
    EXPECT_EQ(input, (std::vector<std::string>{"down", "up"}));
}

TEST_F(StateManagerTest, AStatePushedDuringAnUpdateStartsOnTheNextFrame) {
    RecorderState* first = PushRecorder();
    Frame();
    journal.clear();
    first->pushDuringUpdate = true;
    Frame();  // the first state updates and pushes the second
    // A single entry: the pushed recorder shares this journal, so an early start would show up as
    // extra entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"update"}));
    journal.clear();
    Frame();  // the new state's first-update hook, then its first update, in this frame
    // Both entries come from the new state. The first recorder is covered by now and adds no
    // "update" of its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "update"}));
    EXPECT_EQ(Manager().GetStatesCount(), 4);  // play state, menu and the two
}

TEST_F(StateManagerTest, NewerScreensDrawNearerTheCamera) {
    Manager().PopState();  // the menu: the play state and two screens over it
    RecorderState* second = PushRecorder();
    RecorderState* third = PushRecorder();
    ASSERT_TRUE(second && third);
    // The distance drops by one per level: 19 at the bottom, then 18 and 17.
    EXPECT_EQ(Play().Object().GetComponent<Canvas>()->GetPlaneDistance(), 19);
    EXPECT_EQ(second->Object().GetComponent<Canvas>()->GetPlaneDistance(), 18);
    EXPECT_EQ(third->Object().GetComponent<Canvas>()->GetPlaneDistance(), 17);
    EXPECT_EQ(Manager().GetTopStateZ(), 8);
}

TEST_F(StateManagerTest, OnlyTheTopStateHearsInputAndTheBackKey) {
    PushRecorder();
    Frame();
    journal.clear();
    engine->GetInput().InjectKey(Key::Escape, true);
    Frame();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "back"), journal.end());
    // The play state below it does not pick up its shape.
    Down({0, 0});
    Frame();
    EXPECT_EQ(Play().currentShape.Get(), nullptr);
}

TEST_F(StateManagerTest, AnEmptyStackIgnoresEverything) {
    while (Manager().GetStatesCount() > 0) Manager().PopState();
    Frame();
    Down({0, 0});
    Up({0, 0});
    engine->GetInput().InjectKey(Key::Escape, true);
    Frames(3);
    EXPECT_EQ(Manager().GetTopState(), nullptr);
    Manager().PopState();  // nothing to pop
    EXPECT_EQ(Manager().GetStatesCount(), 0);
}

TEST_F(StateManagerTest, AMissingStateResourceIsLoggedAndNothingIsPushed) {
    LogCapture log;
    // Kept to show that a failed push leaves the same object on top, not merely the same count.
    WKGameState* top = Manager().GetTopState();
    EXPECT_EQ(Manager().PushState("prefabs/states/nothing_here"), nullptr);
    EXPECT_EQ(log.Count("can't create state prefabs/states/nothing_here"), 1);
    EXPECT_EQ(Manager().GetStatesCount(), 2);
    EXPECT_EQ(Manager().GetTopState(), top);
}

// Updatables of a state: timers fire and leave; one that dies in its update is
// dropped in the same pass and the next one still updates.
TEST_F(StateManagerTest, TimersAndDyingUpdatables) {
    RecorderState* state = PushRecorder();
    int fires = 0, afterUpdates = 0;
    // The 0.01 s period is shorter than a 1/60 s frame. The six frames run below last 0.1 s, ten
    // periods, so it is the limit of 3 that stops the timer.
    state->AddUpdatable(std::make_shared<WKTimer>([&] { ++fires; }, 0.01f, 3));
    struct Suicide : EmptyUpdatable {
        int* deaths;
        explicit Suicide(int* d) : deaths(d) {}
        void UpdateLogic(float) override { KillObject(); }
        void OnDead() override { ++*deaths; }
    };
    struct Counter : EmptyUpdatable {
        int* count;
        explicit Counter(int* c) : count(c) {}
        void UpdateLogic(float) override { ++*count; }
    };
    int deaths = 0;
    state->AddUpdatable(std::make_shared<Suicide>(&deaths));
    // Must be added after the dying one: if removal during the pass skipped the next element, this
    // count would stay 0.
    state->AddUpdatable(std::make_shared<Counter>(&afterUpdates));
    EXPECT_EQ(state->UpdatableCount(), 3);
    Frame();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(afterUpdates, 1);
    EXPECT_EQ(state->UpdatableCount(), 2);
    Frames(5);
    EXPECT_EQ(fires, 3);
    EXPECT_EQ(state->UpdatableCount(), 1);  // the timer left after its third time

    // Timers of a covered state wait.
    int covered = 0;
    state->AddUpdatable(std::make_shared<WKTimer>([&] { ++covered; }, 0.01f, 1));
    PushRecorder();
    // Three frames are 0.05 s, five times the period, so the timer would have fired had its clock
    // been running.
    Frames(3);
    EXPECT_EQ(covered, 0);
    Manager().PopState();
    Frames(2);
    EXPECT_EQ(covered, 1);
}

TEST_F(StateManagerTest, SetHandlerNamesMissingObjectsInTheLog) {
    LogCapture log;
    // Two different failures, each logged once: no object of that name, then an object that exists
    // but lacks the component. The handlers are empty because neither gets attached.
    Play().SetHandler("no_such_button", [] {});
    Play().SetHandler("score_label", [] {});
    EXPECT_EQ(log.Count("Can't find gui object with name: +\"no_such_button\""), 1);
    EXPECT_EQ(log.Count("Gui object has no WKGuiObject script component."), 1);
}

}  // namespace
