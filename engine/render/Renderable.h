#pragma once
// Base of everything a camera draws: sprites, text labels and trails. It carries what
// the game treats as the "material": a colour multiplied on top, the blending and
// named float properties; and it caches its world bounds, which cameras cull with.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/resources/EnumNames.h"

namespace stackora {

class DrawContext;
class Renderer;
class FontSystem;

enum class BlendMode { Normal, Additive };
STACKORA_ENUM(BlendMode, {"normal", BlendMode::Normal}, {"additive", BlendMode::Additive});

// Tint times material colour, component by component.
constexpr Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Renderable : public Component {
public:
    Renderable();

    Color GetMaterialColor() const { return materialColor_; }
    void SetMaterialColor(Color c) { materialColor_ = c; }
    BlendMode GetBlendMode() const { return blendMode_; }
    void SetBlendMode(BlendMode mode) { blendMode_ = mode; }

    // Named float properties of the material (e.g. "_Progress").
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;

    // Whether the pointer query (Renderer::RenderersAt: "what is under the finger")
    // counts this renderer. A background or a picture that only decorates turns it off
    // so it does not block a tap on what lies behind it. On by default.
    bool IsPointerTarget() const { return pointerTarget_; }
    void SetPointerTarget(bool target) { pointerTarget_ = target; }

    // World-space bounding box, also without pixels (null video mode).
    const Rect& GetBounds() const;

    // Appends this renderer's triangles; called by the renderer, far to near.
    virtual void Draw(DrawContext& context) = 0;

    // For the renderer's culling index: where it filed this renderer, and the mark that
    // says the scene has it queued as moved (see Scene::QueueBoundsChange).
    int CullSlot() const { return cullSlot_; }
    void SetCullSlot(int slot) { cullSlot_ = slot; }
    void ClearBoundsQueued() { boundsQueued_.on = false; }

protected:
    virtual Rect ComputeBounds() const = 0;
    void OnTransformChanged() override { InvalidateBounds(); }
    // Cameras pick renderers by layer: the renderer files it anew, as after a move.
    void OnLayerChanged() override { InvalidateBounds(); }
    // Call when what the bounds depend on (other than the transform) changes.
    void InvalidateBounds();
    // The engine's renderer and fonts, when this scene runs inside an engine.
    Renderer* FindRenderer() const;
    FontSystem* FindFonts() const;

private:
    Color materialColor_ = Color::White();
    BlendMode blendMode_ = BlendMode::Normal;
    bool pointerTarget_ = true;
    std::vector<std::pair<std::string, float>> floats_;
    // A copy is filed by nobody yet: the mark does not carry over.
    struct QueueMark {
        bool on = false;
        QueueMark() = default;
        QueueMark(const QueueMark&) {}
        QueueMark& operator=(const QueueMark&) { return *this; }
    };
    mutable Rect bounds_;
    mutable bool boundsValid_ = false;
    QueueMark boundsQueued_;
    int cullSlot_ = -1;
};

}  // namespace stackora
