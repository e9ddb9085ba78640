#pragma once
// Gives the sprite of its object the day or the night picture of the saved setting:
// once when it is created, and again on Run when the night-mode switch walks the
// scene. Scenery with two looks carries one.

#include <string>

#include "engine/scene/Component.h"

namespace stackora {

class NightModeSpriteChanger : public Component {
public:
    void Awake() override { Run(); }
    void Run();

    std::string nightSprite, daySprite;  // picture names, set in the resource
};

}  // namespace stackora
