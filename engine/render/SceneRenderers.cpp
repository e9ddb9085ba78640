/*
 * Flattens the active scene tree into lists of renderers, cameras and canvases, in tree order,
 * parents before children. Refresh walks the tree again only for another scene or structure
 * version, but works out canvas offsets on each call. Depth reads those offsets, so it counts on a
 * Refresh before it.
 */
#include "engine/render/SceneRenderers.h"

#include "engine/render/Canvas.h"
#include "engine/render/RenderRole.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

void SceneRenderers::Refresh(const Scene& scene) {
    if (&scene != scene_ || scene.StructureVersion() != version_) {
        scene_ = &scene;
        version_ = scene.StructureVersion();
        ++generation_;
        renderers_.clear();
        cameras_.clear();
        canvases_.clear();
        for (const auto& root : scene.Roots()) Gather(*root, -1);
    }
    // A canvas without a camera leaves the offset of the one outside it in force.
    for (CanvasSlot& slot : canvases_) {
        // One forward pass is enough: an outer canvas is pushed before those inside it, so its
        // offset is already settled. With an outer offset of 5, a cameraless inner canvas gets 5;
        // a cameraless outermost one gets 0.
        if (slot.canvas->GetWorldCamera()) slot.offset = slot.canvas->DepthOffset();
        else slot.offset = slot.outer >= 0 ? canvases_[slot.outer].offset : 0;
    }
}

float SceneRenderers::Depth(const Entry& entry) const {
    float offset = entry.canvas >= 0 ? canvases_[entry.canvas].offset : 0;
    return entry.renderable->Object().transform.WorldZ() + offset;
}

void SceneRenderers::Gather(SceneObject& object, int canvas) {
    // An inactive or dying object drops its whole subtree.
    if (!object.ActiveInHierarchy() || object.IsBeingDestroyed()) return;
    const auto& components = object.Components();
    // The object's own canvases apply to its renderers too, whatever the component order.
    for (const auto& component : components) {
        if (RoleOf(*component) != RenderRole::Canvas || !component->IsEnabled() || component->IsBeingDestroyed())
            continue;
        // A second canvas on the same object takes the first as its outer one.
        canvases_.push_back({static_cast<Canvas*>(component.get()), canvas});
        canvas = static_cast<int>(canvases_.size()) - 1;
    }
    for (const auto& component : components) {
        if (!component->IsEnabled() || component->IsBeingDestroyed()) continue;
        RenderRole role = RoleOf(*component);
        if (role == RenderRole::Renderable)
            renderers_.push_back({static_cast<Renderable*>(component.get()), canvas});
        else if (role == RenderRole::Camera)
            cameras_.push_back(static_cast<Camera*>(component.get()));
    }
    // The index is passed by value, so a child's canvas never reaches its siblings.
    for (const auto& child : object.Children()) Gather(*child, canvas);
}

}  // namespace stackora
