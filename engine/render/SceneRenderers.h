#pragma once
// What the renderer draws a scene with: its renderers, cameras and canvases on active
// objects, enabled and not being destroyed, in tree order. Gathering walks the whole
// tree, so it happens again only when the scene's structure version moves; between
// changes a frame only reads the lists.

#include <cstdint>
#include <vector>

namespace stackora {

class Scene;
class SceneObject;
class Renderable;
class Camera;
class Canvas;

class SceneRenderers {
public:
    struct Entry {
        Renderable* renderable;
        int canvas;  // the innermost canvas above it (its own object's included), or -1
    };

    // Gathers again if the scene or its structure changed since the last call, then
    // works out this frame's canvas depth offsets.
    void Refresh(const Scene& scene);

    // Renderers in tree order: the tie-break of equal depths.
    const std::vector<Entry>& Renderers() const { return renderers_; }
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    // World z plus the offset of the canvas it stands under, as of the last Refresh.
    float Depth(const Entry& entry) const;
    // Moves each time the lists are gathered anew.
    uint64_t Generation() const { return generation_; }

private:
    struct CanvasSlot {
        Canvas* canvas;
        int outer;  // the canvas whose offset applies while this one has no camera, or -1
        float offset = 0;
    };
    void Gather(SceneObject& object, int canvas);

    const Scene* scene_ = nullptr;
    uint64_t version_ = 0;
    uint64_t generation_ = 0;
    std::vector<Entry> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<CanvasSlot> canvases_;  // outer canvases before inner ones
};

}  // namespace stackora
