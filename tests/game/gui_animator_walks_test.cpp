#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "game/gui/WKGuiObject.h"
#include "game/gui/WKGuiTweens.h"
#include "gui_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace stackora {

// Animators and a button that write down what reaches them.
struct AnimatorJournal {
    static inline std::vector<std::string> lines;
};
class ShowProbe : public WKShowGuiTweenBase {
public:
    void Run() override { AnimatorJournal::lines.push_back("run " + tag); }
    void Complete() override { AnimatorJournal::lines.push_back("complete " + tag); }
    std::string tag;
};
class HideProbe : public WKHideGuiTweenBase {
public:
    void Run() override { AnimatorJournal::lines.push_back("hide " + tag); }
    std::string tag;
};
class TouchProbe : public WKGuiObject {
public:
    bool OnMouseDown(Vec2) override {
        AnimatorJournal::lines.push_back("touched");
        return true;
    }
};
STACKORA_COMPONENT(ShowProbe, WKShowGuiTweenBase, FIELD(tag));
STACKORA_COMPONENT(HideProbe, WKHideGuiTweenBase, FIELD(tag));
STACKORA_COMPONENT(TouchProbe, WKGuiObject);

}  // namespace stackora

namespace {

using Lines = std::vector<std::string>;

// tests/assets/prefabs/states/test_animated: a title (two show probes around a delayed
// slide in, a hide probe and a slide out) with a subtitle under it, then a button.
class AnimatorWalkTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        AnimatorJournal::lines.clear();
    }
    Lines Take() { return std::exchange(AnimatorJournal::lines, {}); }
};

TEST_F(AnimatorWalkTest, APushRunsEveryShowAnimatorDepthFirstAndCompletingLeavesThemRunning) {
    WKGameState* state = Manager().PushState("prefabs/states/test_animated");
    ASSERT_NE(state, nullptr);
    // Each child's own animators in order, then its children; the state's object is not visited.
    EXPECT_EQ(Take(), (Lines{"run title 1", "run title 2", "run subtitle", "run button"}));
    Transform& title = *state->GetTransform().Find("title");
    ExpectNear(title.GetLocalPosition(), {-1000, 300, 1});

    state->CompleteAllShowGuiTweens();
    EXPECT_EQ(Take(), (Lines{"complete title 1", "complete title 2", "complete subtitle", "complete button"}));
    ExpectNear(title.GetLocalPosition(), {-1000, 300, 1});  // the slide still waits for its delay
    RunFor(0.55f);
    ExpectNear(title.GetLocalPosition(), {0, 300, 1});
}

TEST_F(AnimatorWalkTest, HidingDisablesTheButtonsThenRunsEveryHideAnimator) {
    WKGameState* state = Manager().PushState("prefabs/states/test_animated");
    ASSERT_NE(state, nullptr);
    RunFor(0.55f);  // shown
    EXPECT_TRUE(state->OnMouseDown({0, 0}));
    Take();

    state->RunHideGuiTweens();
    EXPECT_EQ(Take(), (Lines{"hide title", "hide button"}));
    EXPECT_FALSE(state->OnMouseDown({0, 0}));
    EXPECT_EQ(Take(), Lines{});
    RunFor(0.35f);
    ExpectNear(state->GetTransform().Find("title")->GetLocalPosition(), {1000, 300, 1});
}

TEST_F(AnimatorWalkTest, AStateWithoutACanvasRunsNoAnimators) {
    WKGameState* state = Manager().PushState("prefabs/states/test_animated_no_canvas");
    ASSERT_NE(state, nullptr);
    state->CompleteAllShowGuiTweens();
    state->RunHideGuiTweens();
    EXPECT_EQ(Take(), Lines{});
    EXPECT_TRUE(state->allButtonsDisabled);
}

}  // namespace
