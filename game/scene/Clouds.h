#pragma once
// The clouds of the sky, an updatable of the play state: it scatters the first clouds
// between heights 300 and 3500 and, every frame (also under another screen), brings a
// cloud that has drifted 700 units past the left edge of the view back in on the right.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/frame/IUpdatable.h"

namespace stackora {

class Camera;
class CloudController;
class SceneObject;

class Clouds : public EmptyUpdatable {
public:
    static constexpr float WRAP_DISTANCE = 700;  // past the view's centre, times the camera scale
    static constexpr int MAX_START_CLOUDS = 100;

    void SpawnStartClouds();
    // A "cloud" under the layer at `pos`; it joins `clouds`.
    void CreateCloud(Vec3 pos);
    void ForceUpdate(float dt) override;
    const std::vector<Ref<CloudController>>& GetClouds() const { return clouds; }
    void SetCamera(Camera* c) { camera = c; }
    void SetLayer(SceneObject* l) { layer = l; }
    // The lose animation's zoom: clouds wrap that much farther out.
    void SetCameraScale(float scale) { cameraScale = scale; }

    Ref<Camera> camera;
    Ref<SceneObject> layer;
    // How far the layer follows the camera: not at all.
    static constexpr float parallaxValue = 0.0f;
    std::vector<Ref<CloudController>> clouds;
    float cameraScale = 1;
};

}  // namespace stackora
