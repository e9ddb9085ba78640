#pragma once
// What the challenge completed and failed messages share: a ribbon with a text that
// unfolds from a flat line, stays a moment, fades and goes.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SpriteRenderer;
class TextLabel;

class ChallengeMessage : public Component {
public:
    static constexpr float MAX_TEXT_WIDTH = 800;
    static constexpr float SHOW_TIME = 2.2f;  // then it fades for 0.3 s and is destroyed

    void Awake() override;

    Ref<TextLabel> text;
    Ref<SpriteRenderer> back;

protected:
    // The string key of the message's text.
    virtual std::string TextKey() const = 0;
    // The pictures that fade in and out with the text.
    virtual std::vector<SpriteRenderer*> Pictures() const { return {back.Get()}; }
};

}  // namespace stackora
