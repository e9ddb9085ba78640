#include "engine/overlay/Overlay.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/overlay/OverlayReceiver.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

Overlay::Overlay(Scene& scene, const Renderer& renderer) : scene_(scene), renderer_(renderer) {}

SceneObject& Overlay::Root() {
    if (SceneObject* root = root_.Get(); root && !root->IsBeingDestroyed()) return *root;
    SceneObject* root = scene_.CreateObject("Overlay");
    root->SetLayer(LAYER);
    auto* camera = root->AddComponent<Camera>();
    // The same view as the GUI camera: 1000 units wide, origin at the centre.
    camera->SetOrthographicSize(500.0f * renderer_.PixelHeight() / renderer_.PixelWidth());
    camera->SetCullingMask(Camera::LayerBit(LAYER));
    camera->SetDepth(CAMERA_DEPTH);
    root_ = root;
    camera_ = camera;
    return *root;
}

bool Overlay::Forget(const SceneObject& object) {
    auto same = [&object](const Ref<SceneObject>& ref) { return ref.Get() == &object; };
    auto it = std::find_if(shown_.begin(), shown_.end(), same);
    if (it == shown_.end()) return false;
    shown_.erase(it);
    return true;
}

void Overlay::Show(SceneObject& object) {
    Forget(object);  // shown again: it moves to the top
    object.transform.SetParent(&Root().transform, false);
    object.SetLayerRecursively(LAYER);
    object.SetActive(true);
    shown_.push_back(Ref<SceneObject>(&object));
}

void Overlay::Hide(SceneObject& object) {
    if (Forget(object)) object.SetActive(false);
}

SceneObject* Overlay::Top() const {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        SceneObject* object = it->Get();
        if (object && !object->IsBeingDestroyed() && object->ActiveInHierarchy()) return object;
    }
    return nullptr;
}

Vec2 Overlay::ToVirtualScreen(Vec2 inputPixels) const {
    // Input has its origin bottom-left with y up; camera pixels top-left with y down.
    int width = renderer_.PixelWidth(), height = renderer_.PixelHeight();
    Vec2 pixel{inputPixels.x, height - inputPixels.y};
    return camera_->View(width, height).pixelToWorld.Apply(pixel);
}

void Overlay::DispatchInput(Input& input) {
    SceneObject* top = Top();
    if (!top) return;
    bool down = input.GetMouseButtonDown();
    bool up = input.GetMouseButtonUp();
    // A press lands where the pointer is; the jump there is not a drag.
    bool moved = input.GetMouseButton() && input.PointerMovedThisFrame() && !down;
    bool back = input.GetKeyDown(Key::Escape);
    input.ClaimPointer();
    if (back) input.ClaimKeyDown(Key::Escape);
    if (!down && !up && !moved && !back) return;

    Vec2 pixels = input.TouchCount() > 0 ? input.GetTouch(0).position : input.MousePosition();
    Vec2 pos = ToVirtualScreen(pixels);
    std::vector<OverlayReceiver*> receivers;
    top->GetComponentsInChildren(receivers, false);
    // Destroys are deferred, so the receivers outlive this loop even if one closes the overlay.
    auto each = [&receivers](auto&& call) {
        for (OverlayReceiver* receiver : receivers)
            if (receiver->IsActiveAndEnabled()) call(*receiver);
    };
    if (down) each([pos](OverlayReceiver& r) { r.OnOverlayTouchDown(pos); });
    if (up) each([pos](OverlayReceiver& r) { r.OnOverlayTouchUp(pos); });
    if (moved) each([pos](OverlayReceiver& r) { r.OnOverlayTouchMove(pos); });
    if (back) each([](OverlayReceiver& r) { r.OnOverlayBack(); });
}

}  // namespace stackora
