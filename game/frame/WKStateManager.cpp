/*
 * Runs the game as a stack of states, the last entry being the top one. Start sets up the screen
 * values, services and saved data that the states rely on, then pushes the first two. A push tells
 * the state being covered, adds the new one and then initialises it; a pop cleans up the top state
 * and tells the one uncovered. Pointer events and normal updates reach the top state alone, while
 * forced updates and coin purchases go to the whole stack. Entries are handles that can turn null,
 * so each use checks the pointer first.
 */
#include "game/frame/WKStateManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "game/frame/Pool.h"
#include "game/frame/SceneWalk.h"
#include "game/frame/ScreenPictures.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/States.h"
#include "game/frame/WKConstants.h"
#include "game/gui/WKGuiObject.h"
#include "game/gui/WKGuiTweens.h"
#include "game/menus/MyPurchaseDelegate.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/GameData.h"
#include "game/text_sound/WKSoundManager.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

STACKORA_COMPONENT(WKStateManager, Component, FIELD(mainFont), FIELD(camera2D));

WKStateManager* WKStateManager::GetInstance() { return g_instance; }

void WKStateManager::Awake() {
    // The frame rate is the platform's: 60 frames a second with vsync, fixed headless.
    g_instance = this;
}

void WKStateManager::OnDestroy() {
    // If another manager has already registered itself, its registration stays.
    if (g_instance == this) g_instance = nullptr;
}

// The order matters: pushes attach to statesRoot, so it must exist before StartGame, and the
// screen values, string language, pool and loaded game data must be ready before a state's Init
// runs.
void WKStateManager::Start() {
    g_instance = this;
    statesRoot = GetScene().CreateObject("all_states");
    InitCamera();
    InitAPIs();
    GameData::GetInstance().Init();
    GameData::GetInstance().Load();
    GameData::GetInstance().OnVisitGame();
    // Comes after Load, so the sound manager gets the saved setting. A scene without one still
    // runs, silently.
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) {
        sound->SetSoundEnabled(GameData::GetInstance().IsSoundOn());
    } else {
        Log::Error("the scene has no \"SoundManager\" object with a sound manager; playing without sound");
    }
    GameData::GetInstance().SetNightMode(GameData::GetInstance().IsNightMode());
    StartGame();
    GameData::GetInstance().CheckDaylyReward();

    Platform& platform = Engine::Current().GetPlatform();
    // The platform may keep the listener longer than this component lives. The handle then reads
    // null and the call does nothing, where a captured raw pointer would dangle.
    Ref<WKStateManager> self(this);
    platform.AddFocusListener([self](bool focused) {
        if (!self) return;
        if (focused) self->OnFocus();
        else self->OnLostFocus();
    });
}

void WKStateManager::InitCamera() {
    Renderer& renderer = Engine::Current().GetRenderer();
    WKConstants::ComputeScreenValues(renderer.PixelWidth(), renderer.PixelHeight());
    // The virtual screen is 1000 units wide, so an ASPECT_RATIO of 1.6 gives a size of 800, half
    // of a 1600-unit height.
    if (Camera* camera = camera2D.Get()) camera->SetOrthographicSize(WKConstants::ASPECT_RATIO * 1000.0f * 0.5f);
    else Log::Error("the state manager has no GUI camera");
}

void WKStateManager::InitAPIs() {
    WKStringManager::GetInstance().SelectLanguage();
    MyPurchaseDelegate::GetInstance().Init();
    Pool::Init();
    AchievementsManager::GetInstance().Init();
    Engine::Current().GetServices().analytics->Initialize();
}

// The play state goes in first and the menu covers it, so until the menu is popped the play state
// gets forced updates but no input or normal ones.
void WKStateManager::StartGame() {
    PushState(States::PLAY_STATE);
    PushState(States::MAIN_MENU_STATE);
    PrepareScreenPictures();
}

Vec2 WKStateManager::ToVirtualScreen(Vec2 pixels, int pixelWidth, int pixelHeight) {
    // Scales pixels to 1000 by SCREEN_HEIGHT units, then moves the origin to the centre. On a
    // display 500 pixels wide, x = 125 becomes 250 and then -250.
    Vec2 pos{1000.0f / pixelWidth * pixels.x, WKConstants::SCREEN_HEIGHT / pixelHeight * pixels.y};
    return pos - Vec2{500, WKConstants::SCREEN_HEIGHT * 0.5f};
}

void WKStateManager::DispatchInput() {
    Engine& engine = Engine::Current();
    Input& input = engine.GetInput();
    Renderer& renderer = engine.GetRenderer();
    // The first touch wins over the mouse position when there is one.
    Vec2 pixels = input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
    Vec2 pos = ToVirtualScreen(pixels, renderer.PixelWidth(), renderer.PixelHeight());

    // Down goes before up, so a tap that starts and ends within one frame arrives in order. Each
    // call looks up the top state anew: if the down pushes a state, the up goes to that one.
    if (input.GetMouseButtonDown()) OnMouseDown(pos);
    if (input.GetMouseButtonUp()) OnMouseUp(pos);
    if (input.GetMouseButton() && input.PointerMovedThisFrame()) OnMouseMove(pos);

    if (input.GetKeyDown(Key::Escape))
        if (WKGameState* top = GetTopState()) top->OnAndroidBackTouch();
    // Holding "a" slows the game down: a development aid.
    if (input.GetKeyDown(Key::A)) timeScale = 0.2f;
    if (input.GetKeyUp(Key::A)) timeScale = 1;
}

// Input comes first, so a state pushed by a touch gets its first-update calls in the same frame.
void WKStateManager::Update(float frameTime) {
    DispatchInput();
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->UpdateSoundsData();

    // Walks by index and rereads the size because these calls may push or pop states, which would
    // invalidate iterators. A state pushed here is reached in the same pass.
    for (size_t i = 0; i < states.size(); ++i) {
        WKGameState* state = states[i].Get();
        if (state && !state->WasFirstUpdate()) {
            state->BeforeFirstUpdate();
            state->OnFirstUpdate();
        }
    }
    float dt = frameTime * timeScale;
    // The top state gets both calls, the normal update and then the forced one; covered states get
    // just the forced one.
    if (WKGameState* top = GetTopState()) top->UpdateLogic(dt);
    for (size_t i = 0; i < states.size(); ++i)
        if (WKGameState* state = states[i].Get()) state->ForceUpdateLogic(dt);
}

void WKStateManager::LateUpdate(float frameTime) {
    if (WKGameState* top = GetTopState()) top->LateUpdateLogic(frameTime * timeScale);
}

// Null for an empty stack, and also when the last state was destroyed without being popped; it
// doesn't fall back to the state below.
WKGameState* WKStateManager::GetTopState() const { return states.empty() ? nullptr : states.back().Get(); }

std::string WKStateManager::TypeNameOf(const WKGameState& state) { return ClassNameOf(state, "WKGameState"); }

WKGameState* WKStateManager::PushState(const std::string& path) {
    if (WKGameState* top = GetTopState()) top->OnPushStateOver();
    std::string error;
    SceneObject* object = Engine::Current().GetResources().TryInstantiate(path, nullptr, error);
    WKGameState* state = object ? object->GetComponent<WKGameState>() : nullptr;
    if (!state) {
        Log::Error("can't create state " + path);
        // The resource loaded but carries no state component, so its object is removed rather than
        // left in the scene.
        if (object) GetScene().Destroy(object);
        return nullptr;
    }
    // Must precede InitGui, whose plane distance depends on the stack's size, and Init, during
    // which GetTopState already returns the new state.
    states.push_back(Ref<WKGameState>(state));
    SceneObject* root = state->CreateRoot(TypeNameOf(*state));
    root->transform.SetParent(&statesRoot->transform);
    object->transform.SetParent(&root->transform);
    InitGui(*state);
    state->Init();
    return state;
}

WKGameState* WKStateManager::PushStateOfType(const std::string& typeName) {
    const ComponentType* type = ComponentRegistry::Global().Find(typeName);
    // The component is made and its type checked before any scene object exists, so a wrong name
    // leaves nothing behind: the unique_ptr frees a component that is no state. The check also
    // makes the static_cast below valid.
    std::unique_ptr<Component> made = type && type->create ? type->create() : nullptr;
    if (!dynamic_cast<WKGameState*>(made.get())) {
        Log::Error("can't create state " + typeName + ": no state class of that name");
        return nullptr;
    }
    SceneObject* object = GetScene().CreateObject("state");
    auto* state = static_cast<WKGameState*>(object->AttachComponent(std::move(made), type->hooks, true));
    PushBareState(*state, typeName);
    return state;
}

// Skips InitGui, so no canvas is set up and no GUI objects are collected here. Init runs before
// the state's object moves under the root, the reverse of PushState(path).
void WKStateManager::PushBareState(WKGameState& state, const std::string& className) {
    if (WKGameState* top = GetTopState()) top->OnPushStateOver();
    states.push_back(Ref<WKGameState>(&state));
    SceneObject* root = state.CreateRoot(className);
    root->transform.SetParent(&statesRoot->transform);
    state.Init();
    state.Object().transform.SetParent(&root->transform);
}

// The state cleans up while still on the stack; the one below is told after the removal, when it
// is the top again. An empty stack is left alone, and a null entry is just dropped.
void WKStateManager::PopState() {
    if (states.empty()) return;
    if (WKGameState* top = GetTopState()) {
        top->Cleanup();
        top->Clear();
    }
    states.pop_back();
    if (WKGameState* top = GetTopState()) top->OnPopStateOver();
}

// States go one at a time from the top, so a lower state first hears that it was uncovered and is
// then cleaned up itself.
WKGameState* WKStateManager::ChangeState(const std::string& path) {
    while (!states.empty()) PopState();
    return PushState(path);
}

void WKStateManager::OnMouseDown(Vec2 pos) {
    if (WKGameState* top = GetTopState()) top->OnMouseDown(pos);
}
void WKStateManager::OnMouseMove(Vec2 pos) {
    if (WKGameState* top = GetTopState()) top->OnMouseMove(pos);
}
void WKStateManager::OnMouseUp(Vec2 pos) {
    if (WKGameState* top = GetTopState()) top->OnMouseUp(pos);
}
void WKStateManager::OnPause() {
    if (WKGameState* top = GetTopState()) top->OnPause();
}
void WKStateManager::OnResume() {
    if (WKGameState* top = GetTopState()) top->OnResume();
}
void WKStateManager::OnFocus() {
    if (WKGameState* top = GetTopState()) top->OnFocus();
}
void WKStateManager::OnLostFocus() {
    if (WKGameState* top = GetTopState()) top->OnLostFocus();
}
void WKStateManager::OnBuyCoins() {
    for (size_t i = 0; i < states.size(); ++i)
        if (WKGameState* state = states[i].Get()) state->OnBuyCoins();
}

// Needs the state already on the stack: the first state's plane is at 10 + 9 = 19, the second's at
// 18. Without a Canvas it stops early, so GUI objects aren't registered and show tweens don't run.
void WKStateManager::InitGui(WKGameState& state) {
    Canvas* canvas = state.Object().GetComponent<Canvas>();
    if (!canvas) return;
    canvas->SetWorldCamera(camera2D.Get());
    // Each newer state's GUI lies nearer the camera and draws over the older ones.
    canvas->SetPlaneDistance(GetTopStateZ() + 10 - 1);
    CollectAllGuiObjects(state.GetTransform(), state);
    RunAllShowTweens(state.GetTransform());
}

// The subtree is passed apart from the state, so a part of the tree can be registered by itself.
void WKStateManager::CollectAllGuiObjects(Transform& from, WKGameState& state) {
    ForEachDescendant<WKGuiObject>(from.Object(), [&state](WKGuiObject& object) {
        state.AddUpdatable(&object);
        state.AddGuiObject(&object);
    });
}

void WKStateManager::RunAllShowTweens(Transform& from) {
    ForEachDescendant<WKShowGuiTweenBase>(from.Object(), [](WKShowGuiTweenBase& t) { t.Run(); });
}

}  // namespace stackora
