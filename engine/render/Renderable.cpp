#include "engine/render/Renderable.h"

#include "engine/app/Engine.h"
#include "engine/render/RenderRole.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

Renderable::Renderable() {
    SetRole(static_cast<uint8_t>(RenderRole::Renderable));
    // Told when the world placement moves, so the bounds of what stands still are
    // never looked at again: a tall tower's hidden pieces cost the renderer nothing.
    ListenToTransform();
}

void Renderable::SetFloat(std::string_view name, float value) {
    // A linear search keeps names unique: setting an existing name overwrites its value.
    for (auto& [key, v] : floats_)
        if (key == name) {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(name), value);
}

float Renderable::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [key, v] : floats_)
        if (key == name) return v;
    return fallback;
}

bool Renderable::HasFloat(std::string_view name) const {
    for (const auto& entry : floats_)
        if (entry.first == name) return true;
    return false;
}

void Renderable::InvalidateBounds() {
    boundsValid_ = false;
    // The renderer re-files only what the scene tells it moved.
    if (!boundsQueued_.on && HasObject()) {
        boundsQueued_.on = true;
        GetScene().QueueBoundsChange(*this);
    }
}

const Rect& Renderable::GetBounds() const {
    if (!boundsValid_) {
        bounds_ = ComputeBounds();
        // Reading the placement is what lets the next move be heard.
        Object().transform.LocalToWorld();
        boundsValid_ = true;
    }
    return bounds_;
}

Renderer* Renderable::FindRenderer() const {
    // A scene without an engine yields null, so callers must check.
    Engine* engine = GetScene().GetEngine();
    return engine ? &engine->GetRenderer() : nullptr;
}

FontSystem* Renderable::FindFonts() const {
    Engine* engine = GetScene().GetEngine();
    return engine ? &engine->Fonts() : nullptr;
}

}  // namespace stackora
