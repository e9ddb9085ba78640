/*
 * Checks that instantiating a prefab gives the expected live objects: their tree, transforms,
 * layers, component fields and references, and the state that Awake sees. The fixture supplies
 * Resources, a Scene and a holder object; its tests build the tower prefab under the holder, look
 * objects up by path and read what the TestProbe and TestMarker components received. Templates
 * held by the tower's root probe are then instantiated under another parent. Further tests cover
 * sprite paths, which need no prefab file, and the same call made through a running Engine.
 * Expected values mirror the prefab files in the test asset directory, so both must change
 * together.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "prefab_test_components.h"

using namespace stackora;
using namespace stackora::test;

namespace {

// Copies the names in child order, so comparing the result with a list checks order, count and
// duplicates at once. Grandchildren are not included; they need a call on their own parent.
std::vector<std::string> ChildNames(const SceneObject& object) {
    std::vector<std::string> names;
    for (const auto& child : object.Children()) names.push_back(child->Name());
    return names;
}

// GoogleTest builds a fresh fixture for every test, so objects made by one test can't disturb the
// counts or lookups of another.
class PrefabLoader : public ::testing::Test {
protected:
    // Records a failure and still returns null, because the ASSERT macros can't be used in a
    // function that returns a value. Callers end the test with their own ASSERT_NE.
    SceneObject* Tower() {
        SceneObject* tower = resources.Instantiate("prefabs/loader/tower", holder);
        if (!tower) ADD_FAILURE() << "tower not built";
        return tower;
    }
    // The path is relative to root: "." is root itself, and slashes lead down through child names.
    // The recorded failure names the path, which a bare null check in the caller wouldn't show.
    SceneObject* At(SceneObject* root, std::string_view path) {
        SceneObject* found = root->FindChild(path);
        if (!found) ADD_FAILURE() << "no object " << path;
        return found;
    }
    // index counts the TestProbe components on one object from 0, in the order GetComponents
    // returns them. badge_root carries two, so index 1 picks the second. With a single probe,
    // index 1 fails because 1 <= 1.
    TestProbe* ProbeAt(SceneObject* root, std::string_view path, int index = 0) {
        auto probes = At(root, path)->GetComponents<TestProbe>();
        if (static_cast<int>(probes.size()) <= index) {
            ADD_FAILURE() << "no probe " << index << " at " << path;
            return nullptr;
        }
        return probes[index];
    }

    // Members are built in the order written here: resources takes paths, and scene creates
    // holder, so neither pair can be swapped.
    AssetPaths paths{{STACKORA_TEST_ASSETS_DIR}};
    Resources resources{paths};
    Scene scene;
    SceneObject* holder = scene.CreateObject("holder");
};

TEST_F(PrefabLoader, BuildsTheTreeWithTransformsLayersAndNestedPrefabs) {
    // Capturing starts before Tower so that anything logged while loading is caught; an empty text
    // means the build was silent.
    LogCapture log;
    SceneObject* tower = Tower();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(log.Joined(), "");
    EXPECT_EQ(tower->Parent(), holder);
    EXPECT_EQ(tower->Name(), "tower");
    EXPECT_EQ(tower->Layer(), 8);
    // Placed by code at the parent's origin, unturned; the file's scale stays.
    EXPECT_EQ(tower->transform.GetLocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(tower->transform.GetLocalEulerAngles(), Vec3(0, 0, 0));
    EXPECT_EQ(tower->transform.GetLocalScale(), Vec3(1.5f, 1.5f, 1.5f));

    // One row per object below the tower, with transforms relative to its direct parent. The
    // layers show inheritance: panel has 8 like the tower, while leaf has 0 like score, the parent
    // that set its own.
    struct Expected {
        const char* path;
        int layer;
        bool activeSelf;
        Vec3 position, euler, scale;
    };
    const Expected table[] = {
        {"panel", 8, true, {0, 120, 0}, {0, 0, 0}, {2, 2, 2}},
        {"panel/score", 0, true, {0, 0, 0}, {0, 45, 10}, {1, 2, 1}},  // sets its own layer
        {"panel/score/leaf", 0, false, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        // Nested: the file's layer, rotation and active flag, the nesting object's position.
        {"panel/badge_root", 3, false, {3, 4, 0}, {0, 0, 90}, {1, 1, 1}},
        {"panel/badge_root/icon", 3, true, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {"panel/badge_root/extra", 3, true, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        // Nested again: the nesting object overrides name, layer, rotation and active flag.
        {"panel/badge5", 5, true, {100, 100, 0}, {0, 0, 0}, {1, 1, 1}},
        {"panel/badge5/icon", 5, true, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Expected& e : table) {
        // Adds the row's path to a failure, since all rows share the same assertions.
        SCOPED_TRACE(e.path);
        SceneObject* object = At(tower, e.path);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Layer(), e.layer);
        EXPECT_EQ(object->ActiveSelf(), e.activeSelf);
        EXPECT_EQ(object->transform.GetLocalPosition(), e.position);
        EXPECT_EQ(object->transform.GetLocalEulerAngles(), e.euler);
        EXPECT_EQ(object->transform.GetLocalScale(), e.scale);
    }
    EXPECT_EQ(ChildNames(*tower), std::vector<std::string>{"panel"});
    EXPECT_EQ(ChildNames(*At(tower, "panel")), (std::vector<std::string>{"score", "badge_root", "badge5"}));
    // The nested prefab's children first, then the ones the nesting object adds.
    EXPECT_EQ(ChildNames(*At(tower, "panel/badge_root")), (std::vector<std::string>{"icon", "extra"}));
    // icon's own flag is on in the table above, but its parent badge_root is off, and that decides
    // the result here.
    EXPECT_FALSE(At(tower, "panel/badge_root/icon")->ActiveInHierarchy());
}

TEST_F(PrefabLoader, FillsFieldsOfEveryType) {
    SceneObject* tower = Tower();
    ASSERT_NE(tower, nullptr);
    TestProbe* probe = ProbeAt(tower, ".");
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "hello");
    EXPECT_EQ(probe->size, Vec2(10, 20));
    EXPECT_EQ(probe->offset, Vec3(1, 2, 3));
    // Colour channels are floats from 0 to 1, so byte values are divided by 255: 128 becomes about
    // 0.502 and 64 about 0.251.
    EXPECT_EQ(probe->tint, Color(1, 128 / 255.0f, 0, 64 / 255.0f));
    // Has to stop the test on a wrong size, because the next lines index into the vector.
    ASSERT_EQ(probe->tints.size(), 3u);
    EXPECT_EQ(probe->tints[0], Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1));
    EXPECT_EQ(probe->tints[1], Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(probe->tints[2], Color(1, 0, 0, 1));
    EXPECT_EQ(probe->mood, Mood::busy);
    EXPECT_EQ(probe->moods, (std::vector<Mood>{Mood::calm, Mood::busy}));
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe->flags, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(probe->shapes.size(), 2u);
    // shapes holds two kinds of template: the first refers to a prefab by name, the second carries
    // its own description.
    EXPECT_EQ(probe->shapes[0].Name(), "loader/block");
    EXPECT_NE(probe->shapes[1].Description(), nullptr);
    EXPECT_EQ(probe->single.Name(), "sprites/coin");
    // Fields the prefab leaves out keep the class's defaults.
    TestProbe* leaf = ProbeAt(tower, "panel/score/leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->label, "");
    EXPECT_EQ(leaf->mood, Mood::calm);
    EXPECT_TRUE(leaf->shapes.empty());
}

TEST_F(PrefabLoader, ResolvesReferencesByPath) {
    SceneObject* tower = Tower();
    ASSERT_NE(tower, nullptr);
    TestProbe* root = ProbeAt(tower, ".");
    TestProbe* leaf = ProbeAt(tower, "panel/score/leaf");
    TestProbe* nestedOwn = ProbeAt(tower, "panel/badge_root", 0);    // written in badge.json
    TestProbe* nestedAdded = ProbeAt(tower, "panel/badge_root", 1);  // written in tower.json
    TestProbe* secondNested = ProbeAt(tower, "panel/badge5");
    // One check for all five, before the table below dereferences them to bind its references.
    ASSERT_TRUE(root && leaf && nestedOwn && nestedAdded && secondNested);

    struct Case {
        const char* what;
        // Bound to the probe's own field, not to a copy. The probes belong to the fixture's scene,
        // so the reference stays valid through the loop.
        const Ref<SceneObject>& ref;
        const char* expected;  // path below the tower; "." is the tower itself
    };
    // at() throws when a list is too short, so a reference that was never loaded fails the test
    // instead of reading past the end.
    const Case table[] = {
        {"relative", root->target, "panel/score"},
        {"self", root->self, "."},
        {"root", root->rootRef, "."},
        {"parent", leaf->target, "panel/score"},
        {"self below", leaf->self, "panel/score/leaf"},
        {"root from below", leaf->rootRef, "."},
        {"up two", leaf->targets.at(0), "panel"},
        {"up and across", leaf->targets.at(1), "panel/badge_root"},
        {"list", root->targets.at(0), "panel"},
        {"list from root", root->targets.at(1), "panel/score/leaf"},
        {"list into nested", root->targets.at(2), "panel/badge_root"},
        // A nested prefab's "@/" is its own root; the nesting file's is the tower.
        {"nested root", nestedOwn->rootRef, "panel/badge_root"},
        {"nested from its root", nestedOwn->target, "panel/badge_root/icon"},
        {"nesting root", nestedAdded->rootRef, "."},
        {"nesting from its root", nestedAdded->target, "panel"},
        {"second instance", secondNested->target, "panel/badge5/icon"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // Compares addresses, so a namesake doesn't pass: badge_root and badge5 both have an icon,
        // and each probe must point at the one in its own instance.
        EXPECT_EQ(c.ref.Get(), At(tower, c.expected));
    }

    SceneObject* score = At(tower, "panel/score");
    // A search for TestMarker also finds the derived TestSpecialMarker, hence two results on
    // score, the plain one first.
    auto markers = score->GetComponents<TestMarker>();
    ASSERT_EQ(markers.size(), 2u);
    TestMarker* icon = At(tower, "panel/badge_root/icon")->GetComponent<TestMarker>();
    EXPECT_EQ(markers[0]->tag, "plain");
    EXPECT_EQ(markers[1]->tag, "special");  // a field of the registered base
    EXPECT_EQ(root->marker.Get(), markers[0]);   // the first TestMarker on the object
    EXPECT_EQ(root->special.Get(), markers[1]);  // the first TestSpecialMarker
    EXPECT_EQ(root->picked.Get(), markers[1]);   // ":TestSpecialMarker" picks it for a Ref<TestMarker>
    EXPECT_EQ(leaf->marker.Get(), icon);
    // One list can mix objects and derived types: score's plain marker, the nested icon's marker,
    // then score's special one.
    ASSERT_EQ(root->markers.size(), 3u);
    EXPECT_EQ(root->markers[0].Get(), markers[0]);
    EXPECT_EQ(root->markers[1].Get(), icon);
    EXPECT_EQ(root->markers[2].Get(), markers[1]);
}

TEST_F(PrefabLoader, AwakeSeesFilledFieldsAndReferencesAndHooksRun) {
    SceneObject* tower = Tower();
    ASSERT_NE(tower, nullptr);
    TestProbe* root = ProbeAt(tower, ".");
    TestProbe* leaf = ProbeAt(tower, "panel/score/leaf");
    ASSERT_TRUE(root && leaf);
    // Awake stores what it sees, so these checks concern that moment and not the finished tree.
    // countAtAwake starts at -1, so a 3 shows that count was filled before Awake ran.
    EXPECT_EQ(root->awakeCalls, 1);
    EXPECT_EQ(root->countAtAwake, 3);
    EXPECT_EQ(root->targetAtAwake, At(tower, "panel/score"));
    EXPECT_EQ(root->markerAtAwake, At(tower, "panel/score")->GetComponent<TestMarker>());
    // The leaf's references point at objects built after it; they are set before any Awake.
    EXPECT_EQ(leaf->awakeCalls, 1);
    // The leaf's object is inactive, yet its Awake has run and found count already set.
    EXPECT_EQ(leaf->countAtAwake, 9);
    EXPECT_EQ(leaf->markerAtAwake, At(tower, "panel/badge_root/icon")->GetComponent<TestMarker>());

    // A single step takes root's counter from 0 to 1, which also shows that building the tower ran
    // no Update.
    scene.RunUpdate(0.02f);
    EXPECT_EQ(root->updates, 1);
    EXPECT_EQ(leaf->updates, 0);  // its object is inactive
}

TEST_F(PrefabLoader, TemplatesInstantiateLaterAsOftenAsAsked) {
    SceneObject* tower = Tower();
    ASSERT_NE(tower, nullptr);
    TestProbe* probe = ProbeAt(tower, ".");
    ASSERT_NE(probe, nullptr);
    // Read once the tower exists, so the sum below covers only what this test adds.
    int objectsBefore = scene.ObjectCount();

    SceneObject* layer = scene.CreateObject("layer");
    // Layer 4 differs from the tower's 8, so a block that took its layer from the tower instead of
    // its new parent would be noticed.
    layer->SetLayer(4);
    LogCapture log;
    // The same template is used twice and must give two separate trees; instantiating doesn't use
    // it up.
    SceneObject* first = resources.Instantiate(probe->shapes[0], layer);
    SceneObject* second = resources.Instantiate(probe->shapes[0], layer);
    SceneObject* inlined = resources.Instantiate(probe->shapes[1], layer);
    ASSERT_TRUE(first && second && inlined);
    EXPECT_EQ(log.Joined(), "");
    EXPECT_NE(first, second);
    EXPECT_EQ(ChildNames(*layer), (std::vector<std::string>{"block", "block", "inline_block"}));
    // 1 for layer, 2 for each of the two blocks (block and its child top) and 1 for the childless
    // inline object: 6 new objects.
    EXPECT_EQ(scene.ObjectCount(), objectsBefore + 1 + 2 + 2 + 1);
    // A root without a layer of its own takes its parent's, and passes it on.
    EXPECT_EQ(first->Layer(), 4);
    EXPECT_EQ(At(first, "top")->Layer(), 4);
    EXPECT_EQ(At(first, "top")->transform.GetLocalPosition(), Vec3(0, 50, 0));
    ASSERT_NE(first->GetComponent<TestMarker>(), nullptr);
    EXPECT_EQ(first->GetComponent<TestMarker>()->tag, "block");
    EXPECT_EQ(inlined->transform.GetLocalScale(), Vec3(2, 3, 1));
    ASSERT_NE(inlined->GetComponent<TestMarker>(), nullptr);
    EXPECT_EQ(inlined->GetComponent<TestMarker>()->tag, "inline");
}

TEST_F(PrefabLoader, SpritePathWithoutFileIsOneObjectWithThatPicture) {
    // name is the last part of the path, while picture keeps all that follows prefabs/sprites/. So
    // prefabs/sprites/ui/button_round gives the name button_round and the picture ui/button_round.
    struct Case {
        const char* path;
        const char* name;
        const char* picture;
    };
    const Case table[] = {{"prefabs/sprites/coin", "coin", "coin"},
                          {"prefabs/sprites/ui/button_round", "button_round", "ui/button_round"}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        // Read anew for each row, since the sprite of the row before stays under holder.
        int objectsBefore = scene.ObjectCount();
        SceneObject* sprite = resources.Instantiate(c.path, holder);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(log.Joined(), "");
        EXPECT_EQ(scene.ObjectCount(), objectsBefore + 1);
        EXPECT_EQ(sprite->Name(), c.name);
        // With exactly one component, index 0 below has to be the renderer, and the dynamic_cast
        // confirms its type.
        ASSERT_EQ(sprite->Components().size(), 1u);
        auto* renderer = dynamic_cast<SpriteRenderer*>(sprite->Components()[0].get());
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetPicture(), c.picture);
    }
}

TEST(PrefabLoaderEngine, GameCodeReachesItThroughTheEngine) {
    EngineConfig config;
    config.assetDirs = AssetPaths::BuiltInDirs();  // the other subsystems find their own assets
    config.assetDirs.push_back(STACKORA_TEST_ASSETS_DIR);
    Engine engine(config);
    // Engine::Current() reaches the engine built above without being handed it, and the scene
    // check below shows that its Resources builds into that same engine's scene.
    SceneObject* block = Engine::Current().GetResources().Instantiate("prefabs/loader/block");
    ASSERT_NE(block, nullptr);
    // Without a parent it is a new root of the engine's scene.
    EXPECT_EQ(block->Parent(), nullptr);
    EXPECT_EQ(&block->GetScene(), &engine.GetScene());
    EXPECT_EQ(engine.GetScene().Find("block"), block);
}

}  // namespace
