#pragma once
// Pictures by name: "ui/button" is assets/sprites/ui/button.svg (or .png). Sizes in
// units are known without touching pixels; textures are made only when a real
// renderer asks, an SVG rasterised at the scale it is drawn at, each kept by name and
// scale while it is in use.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/resources/AssetPaths.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace stackora {

class ImageCache {
public:
    explicit ImageCache(const AssetPaths& paths);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // What bounds use for a picture that cannot be found.
    static constexpr Vec2 DEFAULT_SIZE{100, 100};

    // Size in units; empty when the picture is missing (logged once per name).
    std::optional<Vec2> PictureSize(std::string_view name);

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels
    };
    // The picture for drawing at `pixelsPerUnit` (a stepped scale, see ScaleSteps.h).
    // PNG pictures have one texture whatever the scale.
    Texture Get(SDL_Renderer* renderer, std::string_view name, float pixelsPerUnit);

    // Starts a frame: textures unused for a while are let go.
    void BeginFrame(int64_t frame);
    // Destroys every texture (before the renderer that made them goes).
    void ReleaseTextures();
    // How many times pixels were decoded or rasterised.
    int RasterizeCount() const { return rasterizeCount_; }

    // Frames a texture is kept after its last use.
    static constexpr int KEEP_FRAMES = 300;

private:
    struct Scaled {
        Texture texture;
        int64_t lastUsed = 0;
    };
    struct Entry {
        bool missing = false;
        bool svg = false;
        std::string path;
        std::string svgText;
        Vec2 size = DEFAULT_SIZE;
        std::map<int, Scaled> textures;
    };
    Entry& Find(std::string_view name);

    const AssetPaths& paths_;
    std::map<std::string, Entry, std::less<>> entries_;
    int64_t frame_ = 0;
    int rasterizeCount_ = 0;
};

}  // namespace stackora
