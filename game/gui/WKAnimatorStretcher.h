#pragma once
// Centres the sprite of its object and stretches it to `width` x `height` units when
// the screen opens.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class SceneObject;

class WKAnimatorStretcher : public WKShowGuiTweenBase {
public:
    void Run() override;

    float width = 0;
    float height = 0;
};

// What every stretcher does: puts the object at (0, 0) of its parent (depth kept) and
// scales its sprite's picture to width x height units. Only the screen axes count: the
// depth scale becomes 0. Without a sprite it logs and does nothing.
void StretchSprite(SceneObject& object, float width, float height);

}  // namespace stackora
