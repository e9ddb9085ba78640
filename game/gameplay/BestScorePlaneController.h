#pragma once
// The little plane that tows "NEW BEST SCORE!" across the screen over the tower top.
// The plane and its banner are drawn by the play camera, the text by the GUI camera,
// so each frame the text is put where the banner stands in the play camera's view.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Camera;
class TextLabel;

class BestScorePlaneController : public Component {
public:
    static constexpr float SPEED = 800;   // units per second, to the right
    static constexpr float END_X = 1000;  // gone from the screen past here
    static constexpr float MAX_TEXT_WIDTH = 450;

    // Takes the play camera and fills the banner's text, shrunk to fit the banner.
    void Awake() override;
    // Moves after the camera has moved, so banner and text never part.
    void LateUpdate(float dt) override;

    Ref<TextLabel> text;
    Ref<Camera> gameCamera;

private:
    void FollowCamera();
};

}  // namespace stackora
