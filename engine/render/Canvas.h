#pragma once
// A screen's GUI layer, drawn by a camera at a plane distance in front of it: every
// renderer in the canvas's subtree is ordered as if the canvas stood at depth
// camera z + plane distance (its children keep their depth offsets from it). A
// smaller distance is nearer, so a newer screen's canvas draws over an older one.
// Without a camera the canvas does nothing.

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Canvas : public Component {
public:
    Canvas();

    Camera* GetWorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float GetPlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // What the renderer adds to the world depth of everything under this canvas.
    float DepthOffset() const;

private:
    Ref<Camera> worldCamera_;
    float planeDistance_ = 10;
};

}  // namespace stackora
