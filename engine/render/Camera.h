#pragma once
// An orthographic camera. Its view follows its object's world position and rotation
// (scale is ignored); it shows a rectangle 2 x orthographic size tall and as wide as
// the screen's aspect allows, and draws the objects whose layer bit is in its mask.
// Cameras draw in increasing depth; a clearing camera first paints its background.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace stackora {

// Where a camera's view lands on a screen of a given pixel size. Pixels have their
// origin at the top-left corner, y down.
struct CameraView {
    Affine2D worldToPixel;
    Affine2D pixelToWorld;
    Rect visibleWorld;  // bounding box of the view (exact unless the camera is rotated)
    float pixelsPerUnit = 1;
};

class Camera : public Component {
public:
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    Camera();

    float GetOrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    uint32_t GetCullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const { return (cullingMask_ & LayerBit(layer)) != 0; }
    float GetDepth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // A clearing camera fills the screen with its background colour before drawing.
    bool GetClears() const { return clears_; }
    void SetClears(bool clears) { clears_ = clears; }
    Color GetBackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    CameraView View(int pixelWidth, int pixelHeight) const;
    // The same on the engine's screen (540 x 960 pixels when there is no engine).
    CameraView View() const;
    Vec2 WorldToPixel(Vec2 world) const { return View().worldToPixel.Apply(world); }
    Vec2 PixelToWorld(Vec2 pixel) const { return View().pixelToWorld.Apply(pixel); }
    Rect VisibleWorldRect() const { return View().visibleWorld; }

private:
    float orthographicSize_ = 500;
    uint32_t cullingMask_ = ALL_LAYERS;
    float depth_ = 0;
    bool clears_ = false;
    Color backgroundColor_ = Color::White();
};

}  // namespace stackora
