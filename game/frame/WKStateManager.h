#pragma once
// Drives the game: owns the stack of screens, turns the pointer into the virtual
// screen and hands input and time to the states every frame. It runs before every
// other component's update.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class Camera;
class SceneObject;

class WKStateManager : public Component {
public:
    static WKStateManager* GetInstance();

    int ExecutionOrder() const override { return -1000; }
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void LateUpdate(float dt) override;
    void OnDestroy() override;

    // Loads a state from its resource path and pushes it; null when it can't be made.
    WKGameState* PushState(const std::string& path);
    // A bare state of class T on a new empty object (transition states build their own looks).
    template <class T>
    T* PushState() {
        auto* state = NewBareState<T>();
        PushBareState(*state, TypeNameOf(*state));
        return state;
    }
    // The same for a state class named by its registered type name, for callers that
    // can't include the class; null with a log line when there is no such state class.
    // The scene owns the state; the pointer is good until the state is popped.
    WKGameState* PushStateOfType(const std::string& typeName);
    void PopState();
    WKGameState* ChangeState(const std::string& path);
    WKGameState* GetTopState() const;
    int GetStatesCount() const { return static_cast<int>(states.size()); }
    float GetTopStateZ() const { return 10.0f - (GetStatesCount() - 1); }
    float GetGlobalTimeScale() const { return timeScale; }

    void OnMouseDown(Vec2 pos);
    void OnMouseMove(Vec2 pos);
    void OnMouseUp(Vec2 pos);
    void OnPause();
    void OnResume();
    void OnFocus();
    void OnLostFocus();
    void OnBuyCoins();

    void InitGui(WKGameState& state);
    void CollectAllGuiObjects(Transform& from, WKGameState& state);
    void RunAllShowTweens(Transform& from);

    // The pointer in the virtual screen for a position in pixels (origin bottom-left).
    static Vec2 ToVirtualScreen(Vec2 pixels, int pixelWidth, int pixelHeight);

    std::string mainFont = "main";
    std::vector<Ref<WKGameState>> states;
    Ref<SceneObject> statesRoot;
    float timeScale = 1;
    Ref<Camera> camera2D;

private:
    template <class T>
    T* NewBareState();
    static std::string TypeNameOf(const WKGameState& state);
    void PushBareState(WKGameState& state, const std::string& className);
    void InitCamera();
    void InitAPIs();
    void StartGame();
    void DispatchInput();

    static inline WKStateManager* g_instance = nullptr;
};

}  // namespace stackora

#include "engine/scene/Scene.h"

template <class T>
T* stackora::WKStateManager::NewBareState() {
    SceneObject* object = GetScene().CreateObject("state");
    return object->AddComponent<T>();
}
