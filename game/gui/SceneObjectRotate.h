#pragma once
// Turns its object about its own vertical axis, 100 degrees a second, on top of
// whatever else turns it. Runs every frame, on the frame's time.

#include "engine/scene/Component.h"

namespace stackora {

class SceneObjectRotate : public Component {
public:
    void Update(float dt) override;
};

}  // namespace stackora
