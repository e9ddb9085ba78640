#include "engine/render/Renderer.h"

namespace stackora {

Renderer::Renderer(const EngineConfig& config, FontSystem&, const AssetPaths&)
    : width_(config.width), height_(config.height) {}
Renderer::~Renderer() = default;
void Renderer::Render(Scene&) {}
bool Renderer::SaveScreenshot(const std::string&) { return false; }

}  // namespace stackora
