#pragma once
// Rendered runs of text, white on transparent (labels tint them with vertex colours),
// kept by face and text while they are in use.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace stackora {

class TextTextureCache {
public:
    TextTextureCache() = default;
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels
    };
    Texture Get(SDL_Renderer* renderer, TTF_Font* face, const std::string& utf8);

    void BeginFrame(int64_t frame);
    void ReleaseTextures();
    int RenderCount() const { return renderCount_; }

    static constexpr int KEEP_FRAMES = 120;

private:
    struct Entry {
        Texture texture;
        int64_t lastUsed = 0;
    };
    std::map<std::pair<TTF_Font*, std::string>, Entry> entries_;
    int64_t frame_ = 0;
    int renderCount_ = 0;
};

}  // namespace stackora
