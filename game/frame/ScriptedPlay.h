#pragma once
// Plays the game for scripts and demos through the same input a player gives:
// --drops X1,X2,... drops one shape per offset (touch down at (0, 0), drag to (X, 0),
// release), --autoplay keeps stacking by aiming at the top of the tower. A touch that a
// screen over the play state kept (the tutorial in its first seconds) is tried again.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace stackora {

class ScriptedPlay : public Component {
public:
    void Update(float dt) override;

    std::vector<float> drops;
    bool autoplay = false;
    int dropsDone = 0;

private:
    enum class Step { WaitForShape, Drag, Release };
    void Inject(int kind, Vec2 virtualPos);

    Step step_ = Step::WaitForShape;
    float offset_ = 0;
    bool pickedUp_ = false;
};

}  // namespace stackora
