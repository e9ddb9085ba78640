#pragma once
// Base of every screen. A state owns its updatables (timers, counters, GUI objects)
// and its touchable GUI objects; the state manager gives it input and time while it
// is on the stack.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/frame/IUpdatable.h"

namespace stackora {

class SceneObject;
class Transform;
class SpriteRenderer;
class WKGuiObject;
class WKSceneObject;

class WKGameState : public Component {
public:
    // Screen hooks, in the order screens override them.
    virtual void Init() {}
    virtual void BeforeFirstUpdate() {}
    // Destroys the root object and with it the state.
    virtual void Clear();
    virtual bool OnMouseDown(Vec2 pos);
    virtual void OnOutOfModalTouch() { OnAndroidBackTouch(); }
    virtual void OnMouseMove(Vec2 pos);
    virtual bool OnMouseUp(Vec2 pos);
    virtual void LateUpdateLogic(float dt);
    virtual void UpdateLogic(float dt);
    virtual void ForceUpdateLogic(float dt);
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnAndroidBackTouch() {}
    virtual void OnLostFocus() {}
    virtual void OnFocus() {}
    virtual void OnPushStateOver() {}
    virtual void OnPopStateOver() {}
    virtual void Cleanup() {}
    virtual void OnBuyCoins() {}
    // Where a tap means "go on" on this screen (a play area, "tap to restart"), in
    // virtual screen units: the keys tap it when no button has their focus. None here.
    virtual std::optional<Vec2> GoOnPoint() const { return std::nullopt; }
    // Screens that scroll a list: whether `object` is one of the list's buttons switched
    // off only because it is scrolled away under the bands, so the keys may still move
    // the focus to it. None here.
    virtual bool ScrolledAway(const WKGuiObject&) const { return false; }
    // The keys moved the focus to `object`: a scrolling screen glides its list until the
    // button and its focus ring are wholly in view. Nothing here.
    virtual void RevealFocused(const WKGuiObject&) {}

    void DisableAllButtons() { allButtonsDisabled = true; }
    void EnableAllButtons() { allButtonsDisabled = false; }
    bool WasFirstUpdate() const { return wasFirstUpdate; }
    void OnFirstUpdate() { wasFirstUpdate = true; }
    void RunHideGuiTweens();
    void RunHideGuiTweens(Transform& from);
    void CompleteAllShowGuiTweens();
    void CompleteAllShowGuiTweens(Transform& from);
    // A new empty object named after the state's class, holding the state's object.
    SceneObject* CreateRoot(const std::string& className);
    SceneObject* GetRoot() const { return root.Get(); }
    void AddGuiObject(WKGuiObject* object);
    // Adds and initialises an updatable; plain ones are owned by the state.
    void AddUpdatable(std::shared_ptr<IUpdatable> updatable);
    void AddUpdatable(WKSceneObject* updatable);
    // Pops this state `seconds` from now (a one-shot timer, so counted while it is on top)
    // if it is the top state then, and runs `after` once it is popped.
    void PopAfter(float seconds, std::function<void()> after = {});
    // Hands `action` to the GUI object of the descendant called `name`.
    void SetHandler(const std::string& name, std::function<void()> action);
    SceneObject* CreateResource(const std::string& name);
    SceneObject* CreateResource(const std::string& name, Transform& parent);
    SpriteRenderer* CreateSprite(const std::string& name);
    SpriteRenderer* CreateSprite(const std::string& name, Transform& parent);
    // Whether the state's object carries a GUI canvas (only such states collect GUI and run animators).
    bool HasCanvas() const;
    int UpdatableCount() const { return static_cast<int>(updatables.size()); }

    Ref<SpriteRenderer> modal;
    float liveTime = 0;
    float forceLiveTime = 0;
    std::vector<Ref<WKGuiObject>> gui;
    Ref<SceneObject> root;
    bool allButtonsDisabled = false;
    bool wasFirstUpdate = false;

private:
    struct Entry {
        std::shared_ptr<IUpdatable> owned;  // plain updatables
        Ref<Component> component;           // updatables that live on scene objects
        IUpdatable* updatable = nullptr;
        IUpdatable* Get() const { return owned ? owned.get() : (component ? updatable : nullptr); }
    };
    template <class Fn>
    void UpdateAll(Fn&& update);

    std::vector<Entry> updatables;
};

}  // namespace stackora
