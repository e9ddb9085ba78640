#pragma once
// Draws the scene through the cameras onto a backend (stub; filled in with rendering).

#include <string>

#include "engine/app/EngineConfig.h"

namespace stackora {

class Scene;
class FontSystem;
class AssetPaths;

class Renderer {
public:
    Renderer(const EngineConfig& config, FontSystem& fonts, const AssetPaths& paths);
    ~Renderer();

    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    // True when this renderer owns a real window whose events must be polled.
    bool HasWindow() const { return false; }
    void Render(Scene& scene);
    bool SaveScreenshot(const std::string& path);
    void ToggleFullscreen() {}

private:
    int width_, height_;
};

}  // namespace stackora
