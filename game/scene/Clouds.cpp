/*
 * Creates clouds from the "cloud" resource, keeps references to their controllers and wraps them
 * around the camera. The camera and the layer must be set first: without a layer no cloud is
 * created, and without either no cloud is wrapped. The clouds move themselves; this class only
 * shifts those that went too far left.
 */
#include "game/scene/Clouds.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/gameplay/PlayState.h"
#include "game/scene/CloudController.h"

namespace stackora {

void Clouds::SpawnStartClouds() {
    Random& rng = Random::Global();
    float x = 0, y = 300;
    // Height ends this loop, not the count: gaps of 350 to 600 starting at 300 give 6 to 10
    // clouds.
    for (int n = 0; n < MAX_START_CLOUDS && y <= 3500; ++n) {
        CreateCloud({x, y, WKConstants::CLOUD_Z});
        float gap = rng.Range(350.0f, 600.0f);
        // Each cloud at least 300 units sideways from the one below.
        float next = rng.Range(-1000.0f, 1000.0f) * 1.2f;
        while (std::abs(x - next) < 300) next = rng.Range(-1000.0f, 1000.0f) * 1.2f;
        y += gap;
        x = next;
    }
}

void Clouds::CreateCloud(Vec3 pos) {
    PlayState* play = PlayState::GetInstance();
    SceneObject* parent = layer.Get();
    if (!play || !parent) return;
    SceneObject* cloud = play->CreateResource("cloud", parent->transform);
    if (!cloud) return;
    cloud->transform.SetLocalPosition(pos);
    // A cloud without a controller stays in the scene but is not listed, so it is never wrapped.
    if (auto* controller = cloud->GetComponent<CloudController>()) clouds.push_back(Ref<CloudController>(controller));
}

void Clouds::ForceUpdate(float dt) {
    EmptyUpdatable::ForceUpdate(dt);
    SceneObject* parent = layer.Get();
    Camera* view = camera.Get();
    if (!parent || !view) return;
    Vec3 cameraPosition = view->GetTransform().GetLocalPosition();
    Transform& layerTransform = parent->transform;
    layerTransform.SetLocalPosition(
        {cameraPosition.x * parallaxValue, cameraPosition.y * parallaxValue, layerTransform.GetLocalPosition().z});
    // Cloud positions are local to the layer, so its x is added before comparing with the
    // camera's.
    float layerX = layerTransform.GetLocalPosition().x;
    for (const Ref<CloudController>& ref : clouds) {
        CloudController* cloud = ref.Get();
        if (!cloud) continue;
        Transform& t = cloud->GetTransform();
        // Wrapping adds a fixed distance instead of setting x, which keeps the overshoot: with
        // camera and layer at x 0 and scale 1, -703 becomes 697.
        Vec3 p = t.GetLocalPosition();
        if (p.x + layerX - cameraPosition.x < cameraScale * -WRAP_DISTANCE)
            t.SetLocalPosition({p.x + 2 * WRAP_DISTANCE, p.y, p.z});
    }
}

}  // namespace stackora
