/*
 * Drives a Scene by hand and checks which component hooks run and in what order, how long
 * destroyed objects stay readable, name and path lookup, update order and the structure version.
 * No frame loop runs here: a test calls RunUpdate or RunFixedUpdate for each pass, and
 * FlushDestroyed stands for the end of a phase. Destroy only marks an object, and the flush frees
 * it, so raw pointers hold between the two calls and only a Ref may be asked afterwards. Hook
 * order is observed through vectors that components append to and the tests compare with literal
 * lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace stackora;

namespace {

// Records the hooks it receives into a shared journal.
struct Recorder : Component {
    // Not owned. Hooks write through it, so the vector has to outlive the last hook call,
    // including the destroy hook.
    std::vector<std::string>* journal;
    std::string tag;
    Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
    void Awake() override { journal->push_back(tag + ":awake"); }
    void Start() override { journal->push_back(tag + ":start"); }
    void OnEnable() override { journal->push_back(tag + ":enable"); }
    void OnDisable() override { journal->push_back(tag + ":disable"); }
    void Update(float) override { journal->push_back(tag + ":update"); }
    void OnDestroy() override { journal->push_back(tag + ":destroy"); }
};

struct NoHooks : Component {};

// Destroys a list of objects from inside its own Update.
struct Destroyer : Component {
    // Refs instead of raw pointers, because a victim freed by a flush then reads as null and is
    // skipped by Update.
    std::vector<Ref<SceneObject>> victims;
    int updates = 0;
    void Update(float) override {
        ++updates;
        for (auto& v : victims)
            if (v) GetScene().Destroy(v.Get());
    }
};

}  // namespace

TEST(SceneHooks, OnlyOverriddenHooksAreDetected) {
    EXPECT_EQ(HooksOf<NoHooks>(), 0);
    // Recorder also overrides Awake, Start, OnEnable, OnDisable and OnDestroy, yet the mask holds
    // the update bit alone: those hooks don't show up in it.
    EXPECT_EQ(HooksOf<Recorder>(), HOOK_UPDATE);
    EXPECT_EQ(HooksOf<Destroyer>(), HOOK_UPDATE);
}

TEST(SceneHooks, LifecycleRunsInOrder) {
    std::vector<std::string> journal;
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    o->AddComponent<Recorder>(&journal, "r");
    scene.RunUpdate(0.1f);
    scene.RunUpdate(0.1f);
    o->SetActive(false);
    scene.RunUpdate(0.1f);
    o->SetActive(true);
    scene.Destroy(o);
    scene.RunUpdate(0.1f);  // being destroyed: no more updates
    scene.FlushDestroyed();
    // Two active passes give one start and two updates. The pass while inactive adds nothing, and
    // reactivating gives a second enable without a second start. Destroying an active object
    // disables it before its destroy hook.
    std::vector<std::string> expected = {"r:awake", "r:enable", "r:start", "r:update", "r:update",
                                         "r:disable", "r:enable", "r:disable", "r:destroy"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST(SceneHooks, InactiveObjectStartsWhenFirstActivated) {
    std::vector<std::string> journal;
    Scene scene;
    SceneObject* parent = scene.CreateObject("parent");
    SceneObject* child = scene.CreateObject("child", parent);
    // Only the parent is switched off. The child's own flag is untouched, so this checks that
    // activity is taken from the whole hierarchy.
    parent->SetActive(false);
    child->AddComponent<Recorder>(&journal, "c");
    scene.RunUpdate(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:awake"}));
    parent->SetActive(true);
    scene.RunUpdate(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "c:update"}));
}

TEST(SceneHooks, AComponentThatStopsItsStepsIsNotCalledAgainAndTheOthersGoOn) {
    // Stops itself after `last` steps, from inside its own FixedUpdate.
    struct Stepper : Component {
        std::vector<std::string>* journal;
        std::string tag;
        int last;
        Stepper(std::vector<std::string>* j, std::string t, int l) : journal(j), tag(std::move(t)), last(l) {}
        void FixedUpdate(float) override {
            journal->push_back(tag);
            // The step is recorded before the countdown, so a component with last = 1 still logs
            // its one step. The count has to start at 1 or more: from 0 it would go to -1 and miss
            // the test for zero.
            if (--last == 0) StopFixedUpdates();
        }
    };
    std::vector<std::string> journal;
    Scene scene;
    for (auto [tag, steps] : {std::pair{"a", 3}, {"b", 1}, {"c", 2}})
        scene.CreateObject(tag)->AddComponent<Stepper>(&journal, tag, steps);
    for (int i = 0; i < 4; ++i) scene.RunFixedUpdate(0.02f);
    // Pass 1 runs a, b, c and b stops; pass 2 runs a, c and c stops; pass 3 runs a, which stops;
    // pass 4 runs nothing. That c still runs in pass 1 shows that b leaving mid-pass doesn't skip
    // its neighbour.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "a", "c", "a"}));
}

TEST(SceneRef, ReadsNullOnlyAfterTheEndOfThePhase) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    auto* c = o->AddComponent<NoHooks>();
    Ref<SceneObject> objectRef(o);
    Ref<NoHooks> componentRef(c);
    scene.Destroy(o);
    EXPECT_TRUE(objectRef);  // still there until the phase ends
    // Reading through the raw pointer is valid here only because the flush comes later.
    EXPECT_TRUE(o->IsBeingDestroyed());
    scene.FlushDestroyed();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef.Get(), nullptr);
}

TEST(SceneRef, DestroyingAChildLeavesTheParent) {
    Scene scene;
    SceneObject* parent = scene.CreateObject("parent");
    SceneObject* child = scene.CreateObject("child", parent);
    Ref<SceneObject> childRef(child), parentRef(parent);
    scene.Destroy(child);
    scene.FlushDestroyed();
    EXPECT_FALSE(childRef);
    ASSERT_TRUE(parentRef);
    EXPECT_EQ(parent->Children().size(), 0u);
}

TEST(SceneDestroy, FromInsideAnUpdateLoopIsSafe) {
    Scene scene;
    std::vector<std::string> journal;
    SceneObject* killer = scene.CreateObject("killer");
    auto* d = killer->AddComponent<Destroyer>();
    // Victims on both sides of the destroyer in the update order, and the destroyer itself.
    SceneObject* before = scene.CreateObject("before");
    SceneObject* after = scene.CreateObject("after");
    before->AddComponent<Recorder>(&journal, "b");
    after->AddComponent<Recorder>(&journal, "a");
    // The destroyer's own object comes last, so its Update is still running on an object already
    // marked as destroyed.
    d->victims = {Ref<SceneObject>(before), Ref<SceneObject>(after), Ref<SceneObject>(killer)};
    Ref<Destroyer> destroyer(d);
    scene.RunUpdate(0.1f);
    // d may still be read before the flush. After it, only the Ref is asked.
    EXPECT_EQ(d->updates, 1);
    scene.FlushDestroyed();
    scene.RunUpdate(0.1f);
    EXPECT_FALSE(destroyer);
    EXPECT_EQ(scene.ObjectCount(), 0);
    // The later victims were skipped once destroyed in the same pass.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:update"), 0);
}

TEST(SceneDestroy, OnDestroyMayDestroyMore) {
    struct Chain : Component {
        Ref<SceneObject> next;
        void OnDestroy() override {
            if (next) GetScene().Destroy(next.Get());
        }
    };
    Scene scene;
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    a->AddComponent<Chain>()->next = Ref<SceneObject>(b);
    scene.Destroy(a);
    // One flush has to take both objects, as b is destroyed only from a's OnDestroy.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST(SceneFind, ByNameAndByPath) {
    Scene scene;
    SceneObject* panel = scene.CreateObject("panel");
    SceneObject* score = scene.CreateObject("score", panel);
    scene.CreateObject("label", score);
    EXPECT_EQ(scene.Find("score"), score);
    EXPECT_EQ(scene.Find("missing"), nullptr);
    EXPECT_EQ(panel->FindChild("score/label")->Name(), "label");
    // ".." climbs from score to panel, and the rest of the path then finds score again among
    // panel's children.
    EXPECT_EQ(score->FindChild("../score"), score);
    EXPECT_EQ(panel->FindChild("score/nothing"), nullptr);
    EXPECT_EQ(score->Path(), "panel/score");
}

TEST(SceneOrder, ExecutionOrderRunsFirst) {
    struct Ordered : Component {
        std::vector<int>* out;
        int order;
        Ordered(std::vector<int>* o, int ord) : out(o), order(ord) {}
        int ExecutionOrder() const override { return order; }
        void Update(float) override { out->push_back(order); }
    };
    Scene scene;
    std::vector<int> out;
    for (int order : {5, -1000, 0, 5, -1})
        scene.CreateObject("o")->AddComponent<Ordered>(&out, order);
    scene.RunUpdate(0.1f);
    // Lower orders run first, whatever the creation order. Equal orders are both kept, though the
    // two 5s can't be told apart here.
    EXPECT_EQ(out, (std::vector<int>{-1000, -1, 0, 5, 5}));
}

TEST(SceneStructure, VersionMovesWithTheTreeAndNotWithPlacement) {
    Scene scene;
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b", a);
    auto* c = b->AddComponent<NoHooks>();
    uint64_t last = scene.StructureVersion();
    // Each call also moves the baseline, so it reports changes since the previous call and must be
    // made once per step.
    auto changed = [&] {
        uint64_t now = scene.StructureVersion();
        bool moved = now != last;
        last = now;
        return moved;
    };

    // Placement, layers, frames and settings that are already so leave it alone.
    a->transform.SetLocalPosition({1, 2, 3});
    b->transform.SetLocalRotation(45);
    a->SetLayerRecursively(8);
    scene.RunUpdate(0.1f);
    c->SetEnabled(true);
    a->SetActive(true);
    EXPECT_FALSE(changed());

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other, so their order matters. Component c starts enabled and must
    // be disabled before enabling it counts as a change, and neither c nor b is used after the
    // step that frees it. Destroying and freeing are separate steps because each must move the
    // version.
    const Step steps[] = {
        {"object created", [&] { scene.CreateObject("d"); }},
        {"component added", [&] { a->AddComponent<NoHooks>(); }},
        {"component disabled", [&] { c->SetEnabled(false); }},
        {"component enabled", [&] { c->SetEnabled(true); }},
        {"parent deactivated", [&] { a->SetActive(false); }},
        {"parent activated", [&] { a->SetActive(true); }},
        {"reparented", [&] { b->transform.SetParent(nullptr); }},
        {"moved among siblings", [&] { b->transform.SetSiblingIndex(0); }},
        {"component destroyed", [&] { scene.Destroy(c); }},
        {"component freed", [&] { scene.FlushDestroyed(); }},
        {"object destroyed", [&] { scene.Destroy(b); }},
        {"object freed", [&] { scene.FlushDestroyed(); }},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(changed()) << step.what;
    }

    // A scene made where an old one was still tells itself apart from it.
    auto first = std::make_unique<Scene>();
    uint64_t firstVersion = first->StructureVersion();
    first.reset();
    Scene second;
    // Both scenes are untouched, so a counter starting from the same value in each scene would
    // fail here.
    EXPECT_NE(second.StructureVersion(), firstVersion);
}
