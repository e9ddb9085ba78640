#pragma once
// The water's trigger: reports each solid body that falls in, once.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SceneObject;

class WaterPhysicsController : public Component {
public:
    void OnTriggerEnter(Collider2D& other) override;
    void Clear() { handledObjects.clear(); }

    std::vector<Ref<SceneObject>> handledObjects;
};

}  // namespace stackora
