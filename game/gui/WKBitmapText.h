#pragma once
// A short string drawn with picture glyphs (the score on the end-of-run flag): one
// child picture per position under a proxy that shrinks the whole to fit.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/resources/EnumNames.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;

enum class HorAlign { center = 0, left = 1 };

class WKBitmapText : public Component {
public:
    void Awake() override;
    void SetText(const std::string& value);
    void SetColor(Color value);
    // Fades every glyph to `alpha` over `time` after `delay`, linear.
    void DOFade(float alpha, float time, float delay);

    std::string charactersCodes;                 // the glyph table's characters...
    std::vector<std::string> charactersSprites;  // ...and their pictures, in the same order
    std::string text;
    float xDistance = 60;
    std::map<char, std::string> charToSprite;
    std::vector<Ref<SpriteRenderer>> letterObjects;
    int maxDigits = 5;
    Ref<SceneObject> proxy;
    Color color = Color::White();
    float maxWidth = 1000;
    bool initialized = false;
    HorAlign align = HorAlign::center;
};

STACKORA_ENUM(HorAlign, {"center", HorAlign::center}, {"left", HorAlign::left});

}  // namespace stackora
