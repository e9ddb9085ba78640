#pragma once
// A streak of wind in windy challenges: it blows from the left edge to the right one,
// a little downwards, at its own speed, and starts over from the left at a new height
// within the play camera's view.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Camera;
class SpriteRenderer;

class WindParticle : public Component {
public:
    static constexpr float EDGE_X = 550;  // just outside the screen on either side

    // Takes the play camera, starts a pass and sets off from a random x, so a fresh
    // flock of streaks is spread over the screen. (On its first frame: whoever makes
    // it places the new object first.)
    void Start() override;
    void Update(float dt) override;

    Ref<Camera> gameCamera;
    float velocityX = 0, velocityY = 0;  // units per second
    Ref<SpriteRenderer> pic;

private:
    void StartPass();
};

}  // namespace stackora
