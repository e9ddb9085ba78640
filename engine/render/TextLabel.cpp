/*
 * Measures a text and draws it as one textured quad per run. The layout is in shares of the font
 * size, cached on first use and dropped when text or font changes; size and alignment are applied
 * on top, so changing them only invalidates the bounds. Preferred size, local rect and Draw all
 * read that one layout, which keeps measured and drawn widths equal.
 */
#include "engine/render/TextLabel.h"

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/ScaleSteps.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontSystem.h"
#include "engine/text/Utf8.h"

#include <SDL2/SDL_ttf.h>

namespace stackora {

void TextLabel::Changed() {
    // A reference from GetLayout ends here; the next call builds a new layout.
    layout_.reset();
    InvalidateBounds();
}

void TextLabel::SetText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    Changed();
}

void TextLabel::SetFont(std::string role) {
    font_ = std::move(role);
    Changed();
}

void TextLabel::SetSize(float units) {
    size_ = units;
    InvalidateBounds();
}

void TextLabel::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    InvalidateBounds();
}

const TextLayout& TextLabel::GetLayout() const {
    if (!layout_) {
        if (FontSystem* fonts = FindFonts()) {
            layout_ = fonts->Layout(font_, text_);
        } else {
            // Outside an engine there are no fonts: the same estimate as with no font files.
            TextLayout estimate;
            // One line exists before any character, so "ab\nc" gives widths of two and one
            // advances, and an empty text still has one line.
            estimate.lineWidths.push_back(0);
            for (char32_t cp : DecodeUtf8(text_)) {
                if (cp == '\n') estimate.lineWidths.push_back(0);
                else estimate.lineWidths.back() += FontSystem::APPROXIMATE_ADVANCE;
            }
            for (float w : estimate.lineWidths) estimate.width = std::max(estimate.width, w);
            // The estimate adds no runs, so Draw returns early on it.
            layout_ = estimate;
        }
    }
    return *layout_;
}

int TextLabel::LineCount() const { return std::max<int>(1, static_cast<int>(GetLayout().lineWidths.size())); }

float TextLabel::GetPreferredWidth() const { return GetLayout().width * size_; }

float TextLabel::GetPreferredHeight() const { return LineCount() * size_; }

// For a width of 200 the left edge is 0, -200 or -100 for left, right and centre.
float TextLabel::LineLeft(float lineWidth) const {
    switch (alignment_) {
        case TextAlignment::Left: return 0;
        case TextAlignment::Right: return -lineWidth;
        case TextAlignment::Center: break;
    }
    return -lineWidth * 0.5f;
}

Rect TextLabel::GetLocalRect() const {
    float width = GetPreferredWidth();
    float halfHeight = GetPreferredHeight() * 0.5f;
    float left = LineLeft(width);
    return {left, -halfHeight, left + width, halfHeight};
}

Rect TextLabel::ComputeBounds() const { return GetTransform().LocalToWorld().TransformRect(GetLocalRect()); }

void TextLabel::Draw(DrawContext& context) {
    const TextLayout& layout = GetLayout();
    // A size that is zero, negative or NaN stops here, before it is divided by below.
    if (!layout.drawable || layout.runs.empty() || !(size_ > 0)) return;
    const Affine2D& m = GetTransform().LocalToWorld();
    Vec2 scale = m.LossyScale();
    float drawScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    // Stepped as a whole, camera zoom included, so a zoom does not render every frame anew.
    float base = context.BaseScale();
    float total = context.View().pixelsPerUnit * drawScale;
    int pixelSize = static_cast<int>(std::lround(size_ * base * StepScale(total / base)));
    if (pixelSize < 2) return;  // too small to read
    // Converts face pixels back to local units: size 50 rendered at 100 pixels gives 2, so an
    // ascent of 80 pixels is 40 units. The quad therefore keeps its size when the stepped pixel
    // size jumps.
    float pixelsPerLocalUnit = static_cast<float>(pixelSize) / size_;

    Color color = Multiply(color_, GetMaterialColor());
    int lines = LineCount();
    for (const TextRun& run : layout.runs) {
        Font& font = *run.font;
        TTF_Font* face = font.Face(pixelSize);
        TextTextureCache::Texture texture = context.Text(face, run.text);
        // One run without a texture is skipped and the others still draw. With no pixels at all
        // the quad is still emitted, its height taken from the font's own measures.
        if (context.HasPixels() && !texture.texture) continue;

        // Centres the lines on the origin, the first on top: three lines of size 50 have their
        // middles at 50, 0 and -50.
        float lineMiddle = (static_cast<float>(lines - 1) * 0.5f - static_cast<float>(run.line)) * size_;
        float baseline = lineMiddle + layout.baseline * size_;
        // The rendered run's top edge is the face's ascent above the baseline.
        float top = baseline + (face ? TTF_FontAscent(face) / pixelsPerLocalUnit : font.Ascent() * size_);
        float height = texture.texture ? texture.height / pixelsPerLocalUnit : (font.Ascent() - font.Descent()) * size_;
        float left = LineLeft(layout.lineWidths[run.line] * size_) + run.x * size_;
        // Stretched to the measured width, so what is drawn is what was measured.
        float right = left + run.width * size_;

        context.BeginShape(texture.texture, GetBlendMode());
        context.Vertex(m.Apply({left, top}), color, {0, 0});
        context.Vertex(m.Apply({right, top}), color, {1, 0});
        context.Vertex(m.Apply({right, top - height}), color, {1, 1});
        context.Vertex(m.Apply({left, top - height}), color, {0, 1});
        context.Triangle(0, 1, 2);
        context.Triangle(0, 2, 3);
        context.EndShape();
    }
}

}  // namespace stackora
