#pragma once
// The word that rises over a perfect landing ("Good!" ... "Superb!") with the chain
// counter under it ("x2", "x3", ...). Both texts are drawn by the GUI camera, so each
// frame they are put where the tower stands in the moving play camera's view.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Camera;
class TextLabel;

class PerfectEffect : public Component {
public:
    // Takes the play camera and starts the fades of both texts.
    void Awake() override;
    void LateUpdate(float dt) override;
    // The counter: empty below 2, else "x" + power, with a swell and a brighter colour.
    void SetPower(int power);
    // Both texts take the shape's colour, lighter at night and darker by day; their
    // alpha stays with the fades.
    void SetColor(Color shapeColor);

    Ref<TextLabel> label;
    Ref<TextLabel> counterLabel;
    Ref<Camera> gameCamera;

private:
    void FollowCamera();
};

}  // namespace stackora
