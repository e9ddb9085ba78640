/*
 * Gives a screen its shared behaviour: time goes to its updatables and touches go to its GUI
 * objects, in the order they were added. A GUI object is usually in both lists, which hold it by a
 * reference that is tested before use, while plain updatables such as timers are kept alive by the
 * state. The state manager drives the update and touch methods, and allButtonsDisabled shuts out
 * touches without stopping time.
 */
#include "game/frame/WKGameState.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/frame/SceneWalk.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/frame/WKUtils.h"
#include "game/gui/WKGuiObject.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKGameState, Component, FIELD(modal));

void WKGameState::Clear() {
    // The manager puts the state's object under the root, so destroying the root takes both. A
    // state that never got a root destroys its own object.
    if (SceneObject* r = root.Get()) GetScene().Destroy(r);
    else GetScene().Destroy(&Object());
}

// Walks by index, since an update may add entries and make the vector move its storage, which
// would break iterators.
template <class Fn>
void WKGameState::UpdateAll(Fn&& update) {
    // Entries added during the pass are updated in the same pass; after a removal the
    // same index is visited again.
    for (size_t i = 0; i < updatables.size();) {
        IUpdatable* u = updatables[i].Get();
        if (!u) {
            // The scene object behind this entry is already gone, so it is dropped without a call
            // to OnDead.
            updatables.erase(updatables.begin() + static_cast<long>(i));
            continue;
        }
        std::shared_ptr<IUpdatable> keep = updatables[i].owned;  // survives a removal inside its own update
        update(*u);
        if (u->IsDead()) {
            u->OnDead();
            // Looked up again by pointer, because the update or OnDead may have changed the list.
            // If OnDead has already made the entry's reference empty, nothing matches here and the
            // next visit to index i drops it.
            for (size_t j = i; j < updatables.size(); ++j) {
                if (updatables[j].Get() == u) {
                    updatables.erase(updatables.begin() + static_cast<long>(j));
                    break;
                }
            }
            continue;
        }
        ++i;
    }
}

// The manager calls this for the top state, so liveTime stands still while another screen covers
// this one.
void WKGameState::UpdateLogic(float dt) {
    liveTime += dt;
    UpdateAll([dt](IUpdatable& u) { u.UpdateLogic(dt); });
}

// Called for covered states too, so forceLiveTime runs on while liveTime waits. Dead entries are
// removed in this pass as well.
void WKGameState::ForceUpdateLogic(float dt) {
    forceLiveTime += dt;
    UpdateAll([dt](IUpdatable& u) { u.ForceUpdate(dt); });
}

// Skips entries that are gone but leaves them in the list; the next UpdateAll removes them.
void WKGameState::LateUpdateLogic(float dt) {
    for (size_t i = 0; i < updatables.size(); ++i)
        if (IUpdatable* u = updatables[i].Get()) u->LateUpdateLogic(dt);
}

// The first GUI object that takes the touch ends the search, so the order of the list decides
// between overlapping ones. With buttons disabled, a touch outside the modal sprite is ignored
// too.
bool WKGameState::OnMouseDown(Vec2 pos) {
    if (allButtonsDisabled) return false;
    for (size_t i = 0; i < gui.size(); ++i)
        if (WKGuiObject* g = gui[i].Get(); g && g->OnMouseDown(pos)) return true;
    // Reached when no GUI object took the touch. The hook runs, by default as a back touch, but
    // the result is still false.
    if (SpriteRenderer* m = modal.Get(); m && !m->GetBounds().Contains(pos)) OnOutOfModalTouch();
    return false;
}

void WKGameState::OnMouseMove(Vec2 pos) {
    if (allButtonsDisabled) return;
    for (size_t i = 0; i < gui.size(); ++i)
        if (WKGuiObject* g = gui[i].Get(); g && g->OnMouseMove(pos)) return;
}

bool WKGameState::OnMouseUp(Vec2 pos) {
    if (allButtonsDisabled) return false;
    for (size_t i = 0; i < gui.size(); ++i)
        if (WKGuiObject* g = gui[i].Get(); g && g->OnMouseUp(pos)) return true;
    return false;
}

bool WKGameState::HasCanvas() const { return Object().GetComponent<Canvas>() != nullptr; }

// Buttons are disabled even without a canvas, and stay so until EnableAllButtons, so a second tap
// can't act on a screen that is leaving.
void WKGameState::RunHideGuiTweens() {
    allButtonsDisabled = true;
    if (HasCanvas()) RunHideGuiTweens(GetTransform());
}

void WKGameState::RunHideGuiTweens(Transform& from) {
    ForEachDescendant<WKHideGuiTweenBase>(from.Object(), [](WKHideGuiTweenBase& t) { t.Run(); });
}

void WKGameState::CompleteAllShowGuiTweens() {
    if (HasCanvas()) CompleteAllShowGuiTweens(GetTransform());
}

void WKGameState::CompleteAllShowGuiTweens(Transform& from) {
    ForEachDescendant<WKShowGuiTweenBase>(from.Object(), [](WKShowGuiTweenBase& t) { t.Complete(); });
}

// Creates and remembers the root but attaches nothing to it; the manager places it and moves the
// state's object under it.
SceneObject* WKGameState::CreateRoot(const std::string& className) {
    SceneObject* r = GetScene().CreateObject(className);
    root = r;
    return r;
}

void WKGameState::AddGuiObject(WKGuiObject* object) { gui.push_back(Ref<WKGuiObject>(object)); }

void WKGameState::AddUpdatable(std::shared_ptr<IUpdatable> updatable) {
    if (!updatable) return;
    // Taken before the move below, which leaves the shared pointer empty.
    IUpdatable* raw = updatable.get();
    updatables.push_back({std::move(updatable), {}, raw});
    raw->Init();
}

void WKGameState::AddUpdatable(WKSceneObject* updatable) {
    if (!updatable) return;
    // The reference tells whether the component still exists; the plain pointer beside it is used
    // only while it does.
    updatables.push_back({nullptr, Ref<Component>(updatable), updatable});
    updatable->Init();
}

// The timer holds a reference to the state and not a bare pointer, so it can tell when the state
// is gone. If the state isn't on top when the timer fires, neither the pop nor `after` happens,
// and there is no second try. As `after` runs once the state is popped, it must not rely on the
// state.
void WKGameState::PopAfter(float seconds, std::function<void()> after) {
    Ref<WKGameState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self, after = std::move(after)] {
            WKStateManager* manager = WKStateManager::GetInstance();
            if (!self || !manager || manager->GetTopState() != self.Get()) return;
            manager->PopState();
            if (after) after();
        },
        seconds, 1));
}

// Searches depth first in child order and stops at the first match, so of two descendants with one
// name the earlier gets the handler. The state's own object isn't compared. If that first match
// has no WKGuiObject, a warning is logged and later matches aren't tried.
void WKGameState::SetHandler(const std::string& name, std::function<void()> action) {
    SceneObject* found = nullptr;
    std::function<void(SceneObject&)> find = [&](SceneObject& o) {
        for (auto& child : o.Children()) {
            if (found) return;
            if (child->Name() == name) found = child.get();
            else find(*child);
        }
    };
    find(Object());
    if (!found) {
        Log::Warning("Can't find gui object with name: +\"" + name + "\"");
        return;
    }
    WKGuiObject* object = found->GetComponent<WKGuiObject>();
    if (!object) {
        Log::Warning("Gui object has no WKGuiObject script component.");
        return;
    }
    object->SetHandler(std::move(action));
}

SceneObject* WKGameState::CreateResource(const std::string& name) { return WKUtils::CreateResource(name, this); }

SceneObject* WKGameState::CreateResource(const std::string& name, Transform& parent) {
    return WKUtils::CreateResource(name, parent);
}

SpriteRenderer* WKGameState::CreateSprite(const std::string& name) { return WKUtils::CreateSprite(name, this); }

SpriteRenderer* WKGameState::CreateSprite(const std::string& name, Transform& parent) {
    return WKUtils::CreateSprite(name, parent);
}

}  // namespace stackora
