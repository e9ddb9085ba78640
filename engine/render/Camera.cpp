/*
 * Computes a camera's view by undoing its position and rotation, then scaling to pixels; the
 * inverse mapping and the visible rectangle follow from the same values.
 */
#include "engine/render/Camera.h"

#include "engine/app/Engine.h"
#include "engine/render/RenderRole.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {
constexpr int DEFAULT_PIXEL_WIDTH = 540;
constexpr int DEFAULT_PIXEL_HEIGHT = 960;
}  // namespace

Camera::Camera() { SetRole(static_cast<uint8_t>(RenderRole::Camera)); }

CameraView Camera::View(int pixelWidth, int pixelHeight) const {
    CameraView view;
    // Zero would divide by zero below and a negative size would flip the picture, so both become
    // 1.
    float size = orthographicSize_ > 0 ? orthographicSize_ : 1;
    // With size 500 on a 960 pixel tall screen this is 960 / 1000 = 0.96.
    view.pixelsPerUnit = static_cast<float>(pixelHeight) / (2 * size);
    Vec3 position = GetTransform().GetPosition();
    Affine2D cameraToWorld = Affine2D::TRS(position.XY(), GetTransform().GetRotation(), {1, 1});
    float k = view.pixelsPerUnit;
    // Camera space (units, y up, centred) to pixels (top-left origin, y down).
    Affine2D cameraToPixel{k, 0, 0, -k, pixelWidth * 0.5f, pixelHeight * 0.5f};
    // The right-hand factor applies first, so the camera's own position lands on the screen
    // centre, (270, 480) at 540 x 960.
    view.worldToPixel = cameraToPixel * cameraToWorld.Inverse();
    view.pixelToWorld = view.worldToPixel.Inverse();
    float halfWidth = pixelWidth * 0.5f / k;
    view.visibleWorld = cameraToWorld.TransformRect({-halfWidth, -size, halfWidth, size});
    return view;
}

CameraView Camera::View() const {
    Engine* engine = GetScene().GetEngine();
    if (!engine) return View(DEFAULT_PIXEL_WIDTH, DEFAULT_PIXEL_HEIGHT);
    Renderer& renderer = engine->GetRenderer();
    return View(renderer.PixelWidth(), renderer.PixelHeight());
}

}  // namespace stackora
