// Destroying and moving objects in the same phase: an object takes on the fate of
// the subtree it ends up in, and every component hears OnDestroy exactly once.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

using namespace stackora;

namespace {

struct Journal : Component {
    // Not owned. The tests here declare the vector before the scene, so it outlives the components
    // that write to it.
    std::vector<std::string>* lines;
    std::string tag;
    Journal(std::vector<std::string>* l, std::string t) : lines(l), tag(std::move(t)) {}
    void Start() override { lines->push_back(tag + ":start"); }
    void Update(float) override { lines->push_back(tag + ":update"); }
    void OnDestroy() override { lines->push_back(tag + ":destroy"); }
};

// Counts whole entries that match exactly, so "m:update" does not count entries of another tag.
int CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

// Destroy has already marked the doomed subtree when the mover arrives, so the mark has to come
// from the move itself. Both depths are tried because the new parent may be doomed only through
// its ancestors.
TEST(SceneLifetime, AnObjectMovedUnderADoomedParentGoesWithIt) {
    struct Case {
        const char* what;
        bool deepUnderTheDoomed;  // moved under a grandchild of the destroyed object
    };
    for (const Case& c : {Case{"under the destroyed object", false}, Case{"under its grandchild", true}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        Scene scene;
        SceneObject* doomed = scene.CreateObject("doomed");
        SceneObject* grandchild = scene.CreateObject("grandchild", scene.CreateObject("child", doomed));
        SceneObject* mover = scene.CreateObject("mover");
        auto* journal = mover->AddComponent<Journal>(&lines, "m");
        scene.RunUpdate(0.1f);  // started: its Update is in the hook lists
        // Ref can be asked after the object is freed; the raw mover and journal pointers cannot be
        // used after FlushDestroyed.
        Ref<SceneObject> moverRef(mover);

        scene.Destroy(doomed);
        mover->transform.SetParent(c.deepUnderTheDoomed ? &grandchild->transform : &doomed->transform);
        // Checked before the flush: the mark must be there as soon as SetParent returns, on the
        // object and on its component, and Find must already pass the object over although it
        // still exists.
        EXPECT_TRUE(mover->IsBeingDestroyed());
        EXPECT_TRUE(journal->IsBeingDestroyed());
        EXPECT_EQ(scene.Find("mover"), nullptr);

        scene.FlushDestroyed();
        EXPECT_FALSE(moverRef);
        scene.RunUpdate(0.1f);  // would call Update on the freed component
        // The one update comes from the frame before the destruction. A count of 2 would mean the
        // component was still in the update list after it was freed.
        EXPECT_EQ(CountOf(lines, "m:update"), 1);
        EXPECT_EQ(CountOf(lines, "m:destroy"), 1);
        EXPECT_EQ(scene.ObjectCount(), 0);
    }
}

// Here the subtree is doomed first and then grows, once by a child object and once by a component
// on the doomed object itself. Both additions must be born doomed.
TEST(SceneLifetime, WhatIsMadeUnderADoomedParentGoesWithIt) {
    std::vector<std::string> lines;
    Scene scene;
    SceneObject* doomed = scene.CreateObject("doomed");
    scene.Destroy(doomed);
    SceneObject* late = scene.CreateObject("late", doomed);
    late->AddComponent<Journal>(&lines, "late");
    auto* added = doomed->AddComponent<Journal>(&lines, "added");
    EXPECT_TRUE(late->IsBeingDestroyed());
    EXPECT_TRUE(added->IsBeingDestroyed());
    scene.RunPendingStarts();  // they must not start, nor join the update lists
    scene.FlushDestroyed();
    scene.RunUpdate(0.1f);
    // The whole journal is compared, so a stray start or update fails as well. The parent's
    // component is destroyed before the child's, although the child's was added first.
    EXPECT_EQ(lines, (std::vector<std::string>{"added:destroy", "late:destroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0);
}

// A mark inherited from a doomed ancestor is lifted when the child moves to a living parent, while
// a mark from its own Destroy call stays. The journal sits on a grandchild, so lifting the mark
// has to reach the whole moved subtree and not just the object that was moved.
TEST(SceneLifetime, AnObjectMovedOutOfADoomedSubtreeLivesOn) {
    struct Case {
        const char* what;
        bool startedBeforeTheMove;    // a pending Start must survive the doomed spell too
        bool destroyedItself;         // Destroy called on the moved object: it stays doomed
        bool componentDestroyed;      // only its component was destroyed: the object lives, the component goes
    };
    const Case cases[] = {
        {"started child", true, false, false},
        {"child still waiting for Start", false, false, false},
        {"child destroyed itself", true, true, false},
        {"child whose component was destroyed", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        Scene scene;
        SceneObject* doomed = scene.CreateObject("doomed");
        SceneObject* keeper = scene.CreateObject("keeper");
        // Nothing is journalled by this frame, as the recording component does not exist yet.
        if (c.startedBeforeTheMove) scene.RunUpdate(0.1f);
        SceneObject* child = scene.CreateObject("child", doomed);
        SceneObject* grandchild = scene.CreateObject("grandchild", child);
        auto* journal = grandchild->AddComponent<Journal>(&lines, "g");
        // Runs Start and a first Update in the started cases. In the waiting case it is skipped,
        // so Start is still pending when the parent is destroyed.
        if (c.startedBeforeTheMove) scene.RunUpdate(0.1f);
        Ref<SceneObject> childRef(child);
        Ref<Journal> journalRef(journal);

        // The child's and the component's own destruction come before the parent's, so the
        // parent's mark must not replace or hide theirs when it is lifted later.
        if (c.destroyedItself) scene.Destroy(child);
        if (c.componentDestroyed) scene.Destroy(journal);
        scene.Destroy(doomed);
        // A pending Start must be held back while its object is doomed, but not thrown away, or
        // the waiting child would never start after the move.
        scene.RunPendingStarts();  // a later phase of the same frame, before the move
        child->transform.SetParent(&keeper->transform);
        scene.FlushDestroyed();
        // This frame gives the waiting child its Start. In the started cases it shows that the
        // move does not cause a second one.
        scene.RunUpdate(0.1f);

        // Worked through the table: the two plain cases keep object and component, the third loses
        // both, and the last keeps the object but loses its component.
        bool lives = !c.destroyedItself;
        bool componentLives = lives && !c.componentDestroyed;
        EXPECT_EQ(static_cast<bool>(childRef), lives);
        EXPECT_EQ(static_cast<bool>(journalRef), componentLives);
        EXPECT_EQ(CountOf(lines, "g:destroy"), componentLives ? 0 : 1);
        EXPECT_EQ(CountOf(lines, "g:start"), 1) << "started once, and not again after the move";
        if (lives) {
            EXPECT_FALSE(child->IsBeingDestroyed());
            EXPECT_FALSE(grandchild->IsBeingDestroyed());
            EXPECT_EQ(scene.Find("grandchild"), grandchild);
        }
        // The journal pointer may be read only here; in the other cases the component has been
        // freed.
        if (componentLives) {
            EXPECT_TRUE(journal->IsActiveAndEnabled());
            EXPECT_EQ(lines.back(), "g:update");
        }
    }
}

// The destroy calls overlap, since destroying an object also dooms what is under it. Whichever
// mark comes first, a later call on the same object or on its ancestor must not add a second
// OnDestroy.
TEST(SceneLifetime, OnDestroyRunsOncePerComponent) {
    struct Case {
        const char* what;
        // Destroys some of root, child, grandchild and the child's component, in some order.
        std::function<void(Scene&, SceneObject& root, SceneObject& child, SceneObject& grandchild, Component& part)>
            destroy;
    };
    const Case cases[] = {
        {"child before its parent", [](Scene& s, SceneObject& r, SceneObject& c, SceneObject&, Component&) {
             s.Destroy(&c);
             s.Destroy(&r);
         }},
        {"parent before its child", [](Scene& s, SceneObject& r, SceneObject& c, SceneObject&, Component&) {
             s.Destroy(&r);
             s.Destroy(&c);
         }},
        {"grandchild, child, then root", [](Scene& s, SceneObject& r, SceneObject& c, SceneObject& g, Component&) {
             s.Destroy(&g);
             s.Destroy(&c);
             s.Destroy(&r);
         }},
        {"component, then its object's parent", [](Scene& s, SceneObject& r, SceneObject&, SceneObject&, Component& p) {
             s.Destroy(&p);
             s.Destroy(&r);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        Scene scene;
        SceneObject* root = scene.CreateObject("root");
        SceneObject* child = scene.CreateObject("child", root);
        SceneObject* grandchild = scene.CreateObject("grandchild", child);
        root->AddComponent<Journal>(&lines, "r");
        auto* part = child->AddComponent<Journal>(&lines, "c");
        grandchild->AddComponent<Journal>(&lines, "g");
        // Starts all three components, so they are destroyed as running ones.
        scene.RunUpdate(0.1f);

        c.destroy(scene, *root, *child, *grandchild, *part);
        scene.FlushDestroyed();
        // A count of 0 would mean a component was lost by the overlapping calls, and 2 that it was
        // told twice.
        for (const char* line : {"r:destroy", "c:destroy", "g:destroy"}) EXPECT_EQ(CountOf(lines, line), 1) << line;
        EXPECT_EQ(scene.ObjectCount(), 0);
    }
}
