#pragma once
// A text in a font role ("main" unless set), `size` units from line to line (the em
// size), aligned left, centre or right on its object's origin and centred vertically
// on it. Lines break at '\n'. The preferred width is the unwrapped width of the widest
// line in units: exactly what is drawn, and the same whether pixels exist or not.

#include <optional>
#include <string>

#include "engine/render/Renderable.h"
#include "engine/text/TextLayout.h"
#include "engine/resources/EnumNames.h"

namespace stackora {

enum class TextAlignment { Left, Center, Right };
STACKORA_ENUM(TextAlignment, {"left", TextAlignment::Left}, {"center", TextAlignment::Center},
              {"right", TextAlignment::Right});

class TextLabel : public Renderable {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string utf8);
    const std::string& GetFont() const { return font_; }
    void SetFont(std::string role);
    float GetSize() const { return size_; }
    void SetSize(float units);
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    TextAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);

    float GetPreferredWidth() const;
    float GetPreferredHeight() const;
    // The text's box in local units.
    Rect GetLocalRect() const;
    const TextLayout& GetLayout() const;

    void Draw(DrawContext& context) override;

protected:
    Rect ComputeBounds() const override;

private:
    void Changed();
    // Left edge of a line of the given width, in local units.
    float LineLeft(float lineWidth) const;
    int LineCount() const;

    std::string text_;
    std::string font_ = "main";
    float size_ = 50;
    Color color_ = Color::White();
    TextAlignment alignment_ = TextAlignment::Center;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace stackora
