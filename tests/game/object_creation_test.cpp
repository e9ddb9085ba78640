// Objects the game makes from resources: where they land, which camera draws
// them, and what the log says when they can't be made.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

constexpr int PLAY_LAYER = 8;

// A game is started before each test, because MakeHolder hangs its object under the root of the
// running play state.
class ObjectCreationTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // A play-layer object away from the origin, turned and scaled, under the play state.
    SceneObject* MakeHolder() {
        SceneObject* holder = engine->GetScene().CreateObject("holder", Play().GetRoot());
        holder->SetLayer(PLAY_LAYER);
        holder->transform.SetLocalPosition({100, 50, 1});
        holder->transform.SetLocalRotation(30);
        holder->transform.SetLocalScale({2, 2, 1});
        return holder;
    }
};

// Checks the whole tree by recursion. Each child is held to the layer its parent really has, not
// to the layer first passed in: below an overlay on layer 3 the children are expected on 3, though
// the call began with 8.
void ExpectLayers(const SceneObject& object, int layer) {
    // Children take their parent's layer unless they set one ("overlay" sets 3).
    EXPECT_EQ(object.Layer(), object.Name() == "overlay" ? 3 : layer) << object.Path();
    for (const auto& child : object.Children()) ExpectLayers(*child, object.Layer());
}

TEST_F(ObjectCreationTest, ObjectsMadeForAParentTakeItsLayer) {
    struct Case {
        const char* what;
        std::function<SceneObject*(Transform& parent)> make;
    };
    const Case cases[] = {
        {"state's CreateResource(name, parent)",
         [&](Transform& p) { return Play().CreateResource("frame/badge", p); }},
        {"WKUtils::CreateResource(name, parent)",
         [](Transform& p) { return WKUtils::CreateResource("frame/badge", p); }},
        {"state's CreateSprite(name, parent)",
         [&](Transform& p) {
             // CreateSprite gives back the renderer, so the object is taken from it here. A null
             // renderer is passed on as null and fails the assertion below instead of crashing the
             // test.
             SpriteRenderer* s = Play().CreateSprite("test/square", p);
             return s ? &s->Object() : nullptr;
         }},
        {"WKUtils::CreateSprite(name, parent)",
         [](Transform& p) {
             SpriteRenderer* s = WKUtils::CreateSprite("test/square", p);
             return s ? &s->Object() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* holder = MakeHolder();
        SceneObject* made = c.make(holder->transform);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Parent(), holder);
        ExpectLayers(*made, PLAY_LAYER);
        // Placed as if made at the origin and then handed to the parent.
        Vec3 at = made->transform.GetPosition();
        // These are world values. The holder stands at (100, 50, 1), turned by 30 and scaled by 2,
        // so an object that had merely kept a local position of zero would show up at x 100.
        EXPECT_NEAR(at.x, 0, 1e-3);
        EXPECT_NEAR(at.y, 0, 1e-3);
        EXPECT_NEAR(at.z, 0, 1e-5);
        EXPECT_NEAR(made->transform.GetRotation(), 0, 1e-4);
        // The world scale is the object's own: under the holder's scale of 2, the badge's 0.5
        // means a local scale of 0.25, and a sprite's 1 a local 0.5.
        float ownScale = made->Name() == "badge" ? 0.5f : 1.0f;
        EXPECT_NEAR(made->transform.GetLossyScale().x, ownScale, 1e-5);
    }
}

TEST_F(ObjectCreationTest, ObjectsThatCantBeMadeAreLoggedAndNone) {
    struct Case {
        const char* name;
        std::vector<std::string> lineStarts;
    };
    // The lines are expected in this order and with no others between them: frame/missing logs one
    // line, frame/not_an_object logs two.
    const Case cases[] = {
        {"frame/missing", {"frame/missing not found. can't load prefab prefabs/frame/missing"}},
        {"frame/not_an_object",
         {"can't create object frame/not_an_object", "frame/not_an_object not found. can't load prefab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int attempt = 0; attempt < 2; ++attempt) {  // the second load comes from the cache
            LogCapture log;
            EXPECT_EQ(WKUtils::CreateResource(c.name), nullptr);
            // Stops here on a wrong count, since the loop below indexes the log by the expected
            // lines and could otherwise run past its end.
            ASSERT_EQ(log.Lines().size(), c.lineStarts.size()) << log.Joined();
            for (size_t i = 0; i < c.lineStarts.size(); ++i)
                EXPECT_TRUE(log.Lines()[i].text.starts_with(c.lineStarts[i])) << log.Lines()[i].text;
        }
    }
}

TEST_F(ObjectCreationTest, CloneObjectCopiesUnderTheTopStatesRoot) {
    SceneObject* holder = MakeHolder();
    SceneObject* source = WKUtils::CreateResource("frame/badge", holder->transform);
    ASSERT_NE(source, nullptr);
    // Position, scale and rotation are changed after loading, so a clone built afresh from the
    // resource would fail the checks.
    source->transform.SetLocalPosition({-40, 25, 0.5f});
    source->transform.SetLocalScale({0.5f, 0.75f, 1});
    source->transform.SetLocalRotation(15);  // 45 in the world, under the holder
    source->FindChild("picture")->GetComponent<SpriteRenderer>()->SetColor({1, 0, 0, 0.5f});

    SceneObject* copy = WKUtils::CloneObject(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), Manager().GetTopState()->GetRoot());
    EXPECT_EQ(copy->Name(), "badge");
    EXPECT_EQ(copy->transform.GetLocalPosition(), Vec3(-40, 25, 0.5f));
    EXPECT_EQ(copy->transform.GetLocalScale(), Vec3(0.5f, 0.75f, 1));
    // Position and scale carry over as local numbers, but rotation as the world angle: 15 on the
    // source under a holder turned by 30 gives 45, not 15.
    EXPECT_NEAR(copy->transform.GetRotation(), 45, 1e-4);
    ExpectLayers(*copy, PLAY_LAYER);  // the layers are copied, not taken from the new parent
    SceneObject* picture = copy->FindChild("picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<SpriteRenderer>()->GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_NE(picture, source->FindChild("picture"));

    // Capturing starts only now, so the single line counted comes from the null call.
    LogCapture log;
    EXPECT_EQ(WKUtils::CloneObject(nullptr), nullptr);
    EXPECT_EQ(log.Count("can't create object "), 1) << log.Joined();
}

}  // namespace
