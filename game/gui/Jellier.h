#pragma once
// A jelly wobble of a touched picture: it squashes and stretches, keeping its area
// about the same, for one and a half sine periods of shrinking amplitude, then ends at
// its original scale and removes itself (its object stays). An updatable of the state
// that adds it:
//
//   Jellier* jelly = object.AddComponent<Jellier>();
//   jelly->Init(sprite, 15, 0.3f);  // about 0.63 s
//   state.AddUpdatable(jelly);

#include "engine/scene/Ref.h"
#include "game/frame/WKSceneObject.h"

namespace stackora {

class SpriteRenderer;

class Jellier : public WKSceneObject {
public:
    using WKSceneObject::Init;
    // `ob` wobbles at `speed` radians a second by `scale` (a scale difference); its
    // current horizontal scale is where it settles.
    void Init(SpriteRenderer* ob, float speed, float scale);
    void UpdateLogic(float dt) override;
    // Removes only the wobble, not the object it shook.
    void OnDead() override;

    Ref<SpriteRenderer> obj;
    float jellyScale = 0;
    float speed = 0;
    float origScale = 1;
};

}  // namespace stackora
