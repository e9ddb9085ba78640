/*
 * Reads the state stack and describes it in plain values that stay valid after the scene changes.
 * Each query asks the state manager afresh and gives an empty result when there is no manager or
 * no top state. For the top state, every live GUI object is copied into a record with its name,
 * switches and visibility, and its world position and hit box are turned into window pixels.
 * DescribeTopState builds its phrase from those records.
 */
#include "game/frame/ScreenContents.h"

#include <typeindex>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/gui/WKGuiObject.h"

namespace stackora {

namespace {

// A renderable that is neither sprite nor label keeps the white tint, so its material colour alone
// decides.
float Alpha(const Renderable& renderable) {
    Color tint = Color::White();
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderable)) tint = sprite->GetColor();
    else if (auto* label = dynamic_cast<const TextLabel*>(&renderable)) tint = label->GetColor();
    return Multiply(tint, renderable.GetMaterialColor()).a;
}

bool Visible(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    std::vector<Renderable*> shown;
    object.GetComponentsInChildren(shown, false);
    // An object with nothing to draw, such as a bare touch area, counts as visible while it is
    // active.
    if (shown.empty()) return true;
    // One enabled renderable with some alpha is enough; the rest may be faded out.
    for (const Renderable* renderable : shown)
        if (renderable->IsEnabled() && Alpha(*renderable) > 0) return true;
    return false;
}

// Window pixels of a point of the GUI camera's world. Without the camera: the pixel a
// touch must have to reach that point of the virtual screen.
Vec2 ToWindowPixels(Vec2 world) {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (Camera* camera = manager ? manager->camera2D.Get() : nullptr) return camera->WorldToPixel(world);
    const Renderer& renderer = Engine::Current().GetRenderer();
    float w = static_cast<float>(renderer.PixelWidth()), h = static_cast<float>(renderer.PixelHeight());
    float screenHeight = WKConstants::SCREEN_HEIGHT;
    // Maps x from -500..500 to 0..w, so x = 0 in a window 800 wide gives 400. The height is
    // subtracted from h because world y grows upwards: the top edge, screenHeight / 2, comes out
    // as 0.
    return {(world.x + 500) * w / 1000, h - (world.y + screenHeight / 2) * h / screenHeight};
}

Rect ToWindowPixels(const Rect& box) {
    // The flip of y swaps which corner is lower, so growing an empty box around both corners puts
    // min and max back in order.
    Rect pixels = Rect::Empty();
    pixels.Encapsulate(ToWindowPixels(Vec2{box.xMin, box.yMin}));
    pixels.Encapsulate(ToWindowPixels(Vec2{box.xMax, box.yMax}));
    return pixels;
}

}  // namespace

std::string ClassNameOf(const Component& component, const std::string& fallback) {
    // typeid on a reference to a polymorphic object gives its real class, so a derived state is
    // looked up under its own type and not under the base.
    const ComponentType* type = ComponentRegistry::Global().Find(std::type_index(typeid(component)));
    return type ? type->name : fallback;
}

std::vector<std::string> StateClassNames() {
    std::vector<std::string> names;
    if (WKStateManager* manager = WKStateManager::GetInstance())
        for (const auto& state : manager->states)
            if (state) names.push_back(ClassNameOf(*state, "WKGameState"));
    return names;
}

std::string TopStateClassName() {
    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* top = manager ? manager->GetTopState() : nullptr;
    return top ? ClassNameOf(*top, "WKGameState") : "";
}

std::vector<GuiObjectInfo> TopStateGui() {
    std::vector<GuiObjectInfo> out;
    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* top = manager ? manager->GetTopState() : nullptr;
    if (!top) return out;
    for (const auto& ref : top->gui) {
        const WKGuiObject* gui = ref.Get();
        // References whose object is gone are skipped, so positions in the result may not match
        // those in top->gui.
        if (!gui) continue;
        GuiObjectInfo info;
        info.name = gui->Object().Name();
        info.className = ClassNameOf(*gui);
        info.visible = Visible(gui->Object());
        info.enabled = gui->IsEnabled();
        info.inputEnabled = gui->inputEnabled;
        info.scrolledAway = top->ScrolledAway(*gui);
        // An object without a hit box leaves the field empty, and callers must test it before use.
        if (auto box = gui->GetHitBox()) info.hitBox = ToWindowPixels(box->Bounds());
        info.centre = ToWindowPixels(gui->GetTransform().GetPosition().XY());
        info.depth = gui->GetTransform().GetPosition().z;
        out.push_back(std::move(info));
    }
    return out;
}

std::string DescribeTopState() {
    std::string top = TopStateClassName();
    if (top.empty()) return "there is no state";
    std::string shown;
    for (const GuiObjectInfo& info : TopStateGui())
        if (info.visible) shown += (shown.empty() ? "" : ", ") + info.name;
    return "the top state is " + top + ", showing " + (shown.empty() ? "no GUI objects" : shown);
}

}  // namespace stackora
