/*
 * Builds faulty prefabs, from asset files and from inline JSON, and checks both the log lines and
 * the objects that are left. A prefab that can't be loaded at all gives null and a single Error
 * line. A fault inside a loadable prefab costs only the bad part: the rest is built, and the
 * faulty field or key stays at its default. The tests share a fixture that supplies the loader and
 * a parent object, and a LogCapture made before the call under test collects the messages to
 * count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "prefab_test_components.h"

using namespace stackora;
using namespace stackora::test;

namespace {

// Members are built in the order they are declared, so paths must stay above resources and scene
// above holder. gtest makes a new fixture for each test, so holder starts without children.
class PrefabErrors : public ::testing::Test {
protected:
    AssetPaths paths{{STACKORA_TEST_ASSETS_DIR}};
    Resources resources{paths};
    Scene scene;
    SceneObject* holder = scene.CreateObject("holder");
};

TEST_F(PrefabErrors, UnloadablePrefabGivesOneLineAndNothing) {
    struct Case {
        const char* path;
        std::vector<const char*> fragments;
    };
    // Four ways to fail before anything is built: a missing file, JSON that doesn't parse, a path
    // that climbs out with "..", and a name without the "prefabs/" prefix.
    const Case table[] = {
        {"prefabs/loader/nope", {"prefabs/loader/nope", "no file prefabs/loader/nope.json"}},
        {"prefabs/loader/broken", {"prefabs/loader/broken", "broken.json", "parse error at line 1"}},
        {"prefabs/../secret", {"not a path inside the asset folders"}},
        {"loader/tower", {"\"loader/tower\"", "start with \"prefabs/\""}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.path);
        // A new capture for each case, so the count of one line belongs to this path alone.
        LogCapture log;
        EXPECT_EQ(resources.Instantiate(c.path, holder), nullptr);
        // Has to be an ASSERT: the next line reads element 0, which must exist.
        ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        for (const char* fragment : c.fragments) EXPECT_TRUE(log.Contains(fragment)) << fragment << " in " << log.Joined();
        EXPECT_TRUE(holder->Children().empty());

        // The quiet form tells the same reason to the caller instead.
        log.Clear();
        // Starts empty, so a fragment found in it was put there by this call.
        std::string error;
        EXPECT_EQ(resources.TryInstantiate(c.path, holder, error), nullptr);
        EXPECT_TRUE(log.Lines().empty());
        for (const char* fragment : c.fragments) EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

TEST_F(PrefabErrors, EachBadPartGivesOneLineAndTheRestIsBuilt) {
    LogCapture log;
    SceneObject* faulty = resources.Instantiate("prefabs/loader/faulty", holder);
    ASSERT_NE(faulty, nullptr);

    // Paths start with "holder/" because the prefab is built under that object. Item numbers count
    // from zero, so "numbers[1]" is the second item.
    const char* expected[] = {
        "object \"holder/faulty\", unknown key \"postion\"",
        "object \"holder/faulty\", unknown component type \"NoSuchComponent\"",
        "object \"holder/faulty\", component TestProbe, field \"count\": expected a whole number",
        "object \"holder/faulty\", component TestProbe has no field \"nosuch\"",
        "object \"holder/faulty\", component TestProbe, field \"mood\": unknown value \"angry\" (one of calm, busy)",
        "object \"holder/faulty\", component TestProbe, field \"numbers[1]\": expected a whole number",
        "object \"holder/faulty\", component TestProbe, field \"target\": no object at \"@nowhere\"",
        "object \"holder/faulty\", component TestProbe, field \"picked\": no TestSpecialMarker on \"holder/faulty/panel\"",
        "object \"holder/faulty\", component TestProbe, field \"marker\": \"@panel:NoSuchType\" names an unknown",
        "object \"holder/faulty\", component TestProbe, field \"single\": no file prefabs/loader/missing_shape.json",
        "object \"holder/faulty/panel\", key \"scale\": expected [x, y, z]",
    };
    for (const char* line : expected) EXPECT_EQ(log.Count(line), 1) << line << "\nin:\n" << log.Joined();
    // Together with the loop above this rules out extra messages: 11 expected texts, each found
    // once, and 11 lines in total.
    EXPECT_EQ(log.Lines().size(), std::size(expected)) << log.Joined();
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, LogLevel::Warning);
        // rfind with start position 0 can match only at the beginning, which makes this a
        // starts-with check.
        EXPECT_EQ(line.text.rfind("prefabs/loader/faulty: ", 0), 0u) << line.text;
    }

    // Everything else is there.
    EXPECT_EQ(faulty->Name(), "faulty");
    auto* probe = faulty->GetComponent<TestProbe>();
    ASSERT_NE(probe, nullptr);
    // The refused value leaves the default of TestProbe, while speed and label, valid fields of
    // the same component, are filled in.
    EXPECT_EQ(probe->count, 0);
    EXPECT_FLOAT_EQ(probe->speed, 4);
    EXPECT_EQ(probe->label, "kept");
    EXPECT_EQ(probe->mood, Mood::calm);
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 0, 3}));  // the bad item stays in place, empty
    EXPECT_EQ(probe->target, nullptr);
    EXPECT_TRUE(probe->single.IsEmpty());
    // Bad fields don't keep the component from waking, and it wakes only once.
    EXPECT_EQ(probe->awakeCalls, 1);
    auto* marker = faulty->GetComponent<TestMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->tag, "still here");
    SceneObject* panel = faulty->FindChild("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform.GetLocalScale(), Vec3(1, 1, 1));
    EXPECT_NE(panel->GetComponent<TestMarker>(), nullptr);
}

TEST_F(PrefabErrors, NumbersNoFloatHoldsAreRefusedAndTheDefaultsStay) {
    // 1e39 is past float's largest value, 1e308 far past: as floats they would be
    // infinite, and an infinite position stops the physics engine.
    LogCapture log;
    auto description = Json::parse(R"({ "position": [0, 1e308], "rotation": -1e300, "scale": 1e39,
        "components": [ { "type": "TestProbe", "speed": 1e39, "size": [1, 1e39], "tint": [1e39, 0, 0] } ] })");
    SceneObject* object = resources.Instantiate(PrefabRef::Inline(description), holder);
    ASSERT_NE(object, nullptr);
    // A lone number is reported as out of range. Inside a list the same fault makes the whole list
    // unusable, so the message names the expected form instead.
    const char* expected[] = {"key \"position\": expected [x, y, z]", "key \"rotation\": the number is out of range",
                              "key \"scale\": the number is out of range", "field \"speed\": the number is out of range",
                              "field \"size\": expected [x, y]", "field \"tint\": expected \"#RRGGBB\""};
    for (const char* line : expected) EXPECT_EQ(log.Count(line), 1) << line << "\nin:\n" << log.Joined();
    EXPECT_EQ(log.Lines().size(), std::size(expected)) << log.Joined();
    EXPECT_EQ(object->transform.GetLocalScale(), Vec3(1, 1, 1));
    auto* probe = object->GetComponent<TestProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->speed, 0);
    // The pair is refused as a whole: the valid 1 in [1, 1e39] isn't kept either.
    EXPECT_EQ(probe->size, Vec2());
}

TEST_F(PrefabErrors, NestedPrefabProblemsAreReportedOnce) {
    {
        LogCapture log;
        SceneObject* loop = resources.Instantiate("prefabs/loader/loop", holder);
        ASSERT_NE(loop, nullptr);
        ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
        // The path shows where the recursion is cut: the outer loop is built, and its child
        // "again", which asks for the same prefab, is refused.
        EXPECT_TRUE(log.Contains("object \"holder/loop/again\", prefab prefabs/loader/loop would contain itself"));
        SceneObject* again = loop->FindChild("again");
        ASSERT_NE(again, nullptr);
        // The refused child still exists as an object, only with nothing built below it.
        EXPECT_TRUE(again->Children().empty());
    }
    {
        LogCapture log;
        // The nested reference is written "loader/nope" yet reported as "prefabs/loader/nope", so
        // the prefix is added for children, whereas Instantiate refuses a path that lacks it.
        auto missing = PrefabRef::Inline({{"name", "holder_of_missing"}, {"children", {{{"prefab", "loader/nope"}, {"name", "x"}}}}});
        SceneObject* object = resources.Instantiate(missing, holder);
        ASSERT_NE(object, nullptr);
        ASSERT_EQ(log.Lines().size(), 1u) << log.Joined();
        EXPECT_TRUE(log.Contains("can't load nested prefab prefabs/loader/nope: no file prefabs/loader/nope.json"));
        EXPECT_NE(object->FindChild("x"), nullptr);
    }
}

}  // namespace
