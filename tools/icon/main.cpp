// Renders the program's SVG icon as square PNG pictures, one per size, with the same
// rasteriser the game draws its pictures with.
//   icon_png stackora.svg OUT_DIR 16 32 48 ...   writes OUT_DIR/NxN/stackora.png

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Takes the sizes in order, drawing, saving and freeing one picture before the next, and stops at
// the first failure, so pictures already written stay on disk. Returns 2 for bad arguments, 1 when
// drawing or saving fails.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_png ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    std::filesystem::path svg = argv[1];
    std::filesystem::path out = argv[2];
    for (int i = 3; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        // atoi gives 0 for text that is not a number, so the lower bound rejects that too.
        if (size < 1 || size > 4096) {
            std::fprintf(stderr, "icon_png: bad size %s\n", argv[i]);
            return 2;
        }
        SDL_RWops* file = SDL_RWFromFile(svg.string().c_str(), "rb");
        SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
        // The loader leaves the stream open, so it is closed here whether or not drawing worked.
        if (file) SDL_RWclose(file);
        if (!picture) {
            std::fprintf(stderr, "icon_png: can't draw %s: %s\n", svg.string().c_str(), SDL_GetError());
            return 1;
        }
        std::string name = std::to_string(size) + "x" + std::to_string(size);
        std::filesystem::create_directories(out / name);
        std::filesystem::path png = out / name / (svg.stem().string() + ".png");
        int saved = IMG_SavePNG(picture, png.string().c_str());
        // Freed before the result is checked, so the error return does not leak it.
        SDL_FreeSurface(picture);
        if (saved != 0) {
            std::fprintf(stderr, "icon_png: can't write %s: %s\n", png.string().c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
