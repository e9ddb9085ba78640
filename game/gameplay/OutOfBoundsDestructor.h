#pragma once
// Removes debris that fell far below the view (1.5 screen heights under the camera's centre).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Camera;
class Rigidbody2D;

class OutOfBoundsDestructor : public Component {
public:
    void Awake() override;
    void Update(float dt) override;
    void SetCamera(Camera* camera);

    Ref<Rigidbody2D> body;
    Ref<Camera> cullingCamera;
};

}  // namespace stackora
