// The messages of play: the new-best plane, the challenge completed and failed
// ribbons, and the boosters button the play state shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/PrefabRef.h"
#include "engine/text/FontSystem.h"
#include "game/frame/States.h"
#include "game/gameplay/BestScorePlaneController.h"
#include "game/gameplay/BoostersState.h"
#include "game/gameplay/MessageCompletedController.h"
#include "game/gameplay/MessageFailedController.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "effects_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class PlayMessagesTest : public EffectsTest {
protected:
    // Picks out the notes played at volume 0.6 and cuts off the six characters of "sound/", so
    // sound/correct_4 becomes correct_4. The volume keeps out the same clips played louder or
    // softer. The list is sorted so that the order in which the notes of a chord start doesn't
    // matter.
    std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        for (const auto& play : engine->Audio().RecentPlays())
            if (play.clip.rfind("sound/correct_", 0) == 0 && play.volume == 0.6f) notes.push_back(play.clip.substr(6));
        std::sort(notes.begin(), notes.end());
        return notes;
    }
};

TEST_F(PlayMessagesTest, NoPlaneOverAFirstEverScore) {
    // A best of 0 counts as no earlier score, so passing it shows no plane, even after two
    // landings.
    GameData::GetInstance().data.bestScore = 0;
    DropAndLand();
    DropAndLand();
    EXPECT_GT(Play().score, 0);
    EXPECT_TRUE(Live<BestScorePlaneController>().empty());
}

TEST_F(PlayMessagesTest, ThePlaneFliesOnceARunOverTheTowerTop) {
    // With a best of 1 the very first landing beats it, which the assertion on the score confirms
    // before the plane is looked for.
    GameData::GetInstance().data.bestScore = 1;
    DropAndLand();
    ASSERT_GT(Play().score, 1);
    std::vector<BestScorePlaneController*> planes = Live<BestScorePlaneController>();
    ASSERT_EQ(planes.size(), 1u);
    Ref<BestScorePlaneController> plane(planes[0]);
    EXPECT_NEAR(plane->GetTransform().GetLocalPosition().y, Play().towerOffsetY + 150, 1e-3);
    TextLabel& text = *plane->text;
    EXPECT_EQ(text.GetText(), "NEW BEST SCORE!");
    // The text may take up 450 units at most, so one that is 600 wide must be scaled to 0.75 or
    // less.
    EXPECT_LE(text.GetPreferredWidth() * text.GetTransform().GetLocalScale().x, 450 + 1e-3);

    // A later landing above the best shows no second plane.
    DropAndLand();
    planes = Live<BestScorePlaneController>();
    // The first plane may have left by now; if one is still there, it must be the very same
    // object.
    EXPECT_TRUE(planes.empty() || (planes.size() == 1 && planes[0] == plane.Get()));

    // It crosses at 800 units a second, its banner's text kept with it by the fixed
    // camera, and is gone past x = 1000.
    if (plane) {
        // One frame is 1/60 s, so at 800 a second the plane moves about 13.3. With the camera at
        // 320 the text's local y must be 5 - 320 = -315.
        Play().GetGameCamera()->GetTransform().SetLocalPosition({0, 320, 0});
        float x = plane->GetTransform().GetLocalPosition().x;
        Frame();
        EXPECT_NEAR(plane->GetTransform().GetLocalPosition().x, x + 800.0f / 60, 1e-2);
        EXPECT_NEAR(text.GetTransform().GetLocalPosition().y, 5 - 320, 1e-3);
    }
    // At 800 a second this is 2080 units of flight, enough to take the plane past x = 1000.
    Seconds(2.6f);
    EXPECT_FALSE(plane);
}

TEST_F(PlayMessagesTest, ChallengeMessagesUnfoldStayAndGo) {
    struct Case {
        const char* name;
        bool completed;
        const char* text;
    };
    const Case cases[] = {{"win_challenge_effect", true, "Challenge completed!"},
                          {"fail_challenge_effect", false, "Challenge failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared on each round, so that Notes sees only the sounds of the message about to be
        // shown.
        engine->Audio().ClearPlays();
        if (c.completed) Play().ShowChallengeCompletedEffect();
        else Play().ShowChallengeFailedEffect();
        SceneObject* message = engine->GetScene().Find(c.name);
        ASSERT_NE(message, nullptr);
        Ref<SceneObject> alive(message);
        EXPECT_EQ(message->Parent(), &Play().Object());
        EXPECT_EQ(message->transform.GetLocalPosition(), Vec3(0, 0, 0));
        // A vertical scale of 0 is the folded state; the message opens to 1 within 0.45 s.
        EXPECT_EQ(message->transform.GetLocalScale().y, 0);
        auto* completed = message->GetComponent<MessageCompletedController>();
        auto* failed = message->GetComponent<MessageFailedController>();
        ASSERT_EQ(completed != nullptr, c.completed);
        ASSERT_EQ(failed != nullptr, !c.completed);
        // The two controllers share the base ChallengeMessage, through which the text and the
        // backing are reached. The assertions above have made sure that exactly one pointer is
        // set, so the branch taken never dereferences null.
        ChallengeMessage& controller = completed ? static_cast<ChallengeMessage&>(*completed) : *failed;
        EXPECT_EQ(controller.text->GetText(), c.text);
        EXPECT_EQ(controller.back->GetColor().a, 0);
        const std::vector<std::string> failChord{"correct_1", "correct_4", "correct_5"};
        EXPECT_EQ(Notes(), c.completed ? std::vector<std::string>() : failChord);
        Seconds(0.45f);
        EXPECT_NEAR(message->transform.GetLocalScale().y, 1, 1e-4);
        EXPECT_NEAR(controller.text->GetColor().a, 1, 1e-4);
        EXPECT_NEAR(controller.back->GetColor().a, 1, 1e-4);
        if (completed) {
            EXPECT_NEAR(completed->circle->GetColor().a, 1, 1e-4);
        }
        Seconds(2.1f);  // 2.55 s
        EXPECT_FALSE(alive);
    }
}

TEST_F(PlayMessagesTest, AMessageTextWiderThan800IsShrunkToFit) {
    // The completed message as drawn, its text made exactly 1000 units wide.
    std::string error;
    // This is a copy of the loaded description, so the new text size stays out of the message
    // shown later in this test.
    nlohmann::json description = *engine->GetResources().LoadJson("prefabs/win_challenge_effect.json", error);
    ASSERT_TRUE(error.empty()) << error;
    // The width is in ems, that is, for a size of 1, so dividing by it gives the size needed: a
    // width of 10 would call for a size of 100.
    float ems = engine->Fonts().Layout("main", "Challenge completed!").width;
    for (auto& child : description["children"])
        if (child["name"] == "text") child["text"]["size"] = 1000 / ems;
    SceneObject* message = engine->GetResources().Instantiate(PrefabRef::Inline(description), &Play().Object());
    ASSERT_NE(message, nullptr);
    TextLabel& text = *message->GetComponent<MessageCompletedController>()->text;
    ASSERT_NEAR(text.GetPreferredWidth(), 1000, 0.01f);
    // The factor is 800 / 1000 = 0.8, the same on both axes, so the letters keep their
    // proportions.
    EXPECT_NEAR(text.GetTransform().GetLocalScale().x, 0.8f, 1e-5);
    EXPECT_NEAR(text.GetTransform().GetLocalScale().y, 0.8f, 1e-5);

    // A text that fits keeps its size.
    Play().ShowChallengeCompletedEffect();
    // The widened message is still alive, so the newest one is taken.
    auto* fitting = Live<MessageCompletedController>().back();
    ASSERT_LE(fitting->text->GetPreferredWidth(), 800);
    EXPECT_EQ(fitting->text->GetTransform().GetLocalScale().x, 1);
}

TEST_F(PlayMessagesTest, TheBoostersButtonFadesInAndOpensItsScreen) {
    // The first run hides it for the tutorial; a later run shows it.
    Manager().ChangeState(States::PLAY_STATE);
    // Taken after the change of state, since the button belongs to the play state that is now
    // current.
    WKButtonUpDownIcon& button = *Play().buttonBoosters;
    EXPECT_EQ(button.stateUp->GetColor().a, 0);
    Play().RunGame();
    Frames(20);
    EXPECT_TRUE(button.Object().ActiveInHierarchy());
    EXPECT_NEAR(button.stateUp->GetColor().a, 1, 1e-4);
    EXPECT_NEAR(button.icon->GetColor().a, 1, 1e-4);
    // A press shows the pressed look; the release clicks and opens the boosters screen
    // over the run, and starts no drag.
    ShapeController* inHand = Play().spawnedShape.Get();
    engine->Audio().ClearPlays();
    Vec2 at = button.GetTransform().GetPosition().XY();
    Down(at);
    Frame();
    EXPECT_TRUE(button.selected);
    Up(at);
    Frame();
    EXPECT_FALSE(button.selected);
    EXPECT_NE(dynamic_cast<BoostersState*>(Manager().GetTopState()), nullptr);
    // The same shape is still in the hand and none is being dragged, so the touch went to the
    // button alone.
    EXPECT_EQ(Play().spawnedShape.Get(), inHand);
    EXPECT_EQ(Play().currentShape.Get(), nullptr);
    // One sound for press and release together: the click.
    EXPECT_EQ(engine->Audio().RecentPlays().size(), 1u);
}

}  // namespace
