// Draws every picture of a folder (and its subfolders) into one PNG contact sheet,
// through the engine's own offscreen renderer, so what the sheet shows is what the
// game draws:
//
//   picture_sheet FOLDER OUT.png [--tint RRGGBB] [--scale PIXELS_PER_UNIT]
//
// The sheet has two panels with the same grid: the day background (white) on the
// left, the night background (#2B2B2B) on the right. Each cell shows one picture,
// shrunk to fit or enlarged by a power of two when it is tiny (the label says so),
// inside a faint frame of its box in units; wide pictures span several cells. --tint
// multiplies every picture by a colour, to judge the art the game tints.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"

namespace fs = std::filesystem;
using namespace stackora;

namespace {

constexpr float CELL = 260;         // units, square picture area of a cell
constexpr float PAD = 20;           // units kept free around a picture
constexpr float LABEL = 34;         // units below the picture area for its name
constexpr float GAP = 40;           // units between the two panels
constexpr float MIN_ROW = 90;       // units, picture area of the lowest row
constexpr float MAX_ENLARGE = 8;
const Color DAY{1, 1, 1};
const Color NIGHT{0.17f, 0.17f, 0.17f};

struct Entry {
    std::string name;  // as the game names it: "ui/coin"
    Vec2 size;         // units
    int column = 0, row = 0, span = 1;
    float scale = 1;   // as drawn on the sheet
};

// Rows are as tall as their tallest picture needs, at most a cell.
struct Layout {
    std::vector<float> rowTop;  // units below the top of the grid
    float height = 0;
};

bool ParseHexColor(const std::string& text, Color& out) {
    std::string hex = text;
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.rfind("0x", 0) == 0 || hex.rfind("0X", 0) == 0) hex.erase(0, 2);
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    unsigned value = std::stoul(hex, nullptr, 16);
    out = {((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
    return true;
}

// The pictures under `folder` with their sizes, sorted so a folder's pictures sit
// together. Unreadable ones are reported and left out.
std::vector<Entry> Pictures(const fs::path& folder, bool& allRead) {
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
        if (!item.is_regular_file()) continue;
        std::string ext = item.path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        fs::path relative = item.path().lexically_relative(folder);
        relative.replace_extension();
        names.push_back(relative.generic_string());
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        auto folderOf = [](const std::string& s) {
            auto slash = s.rfind('/');
            return slash == std::string::npos ? std::string() : s.substr(0, slash);
        };
        std::string fa = folderOf(a), fb = folderOf(b);
        return fa != fb ? fa < fb : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());  // a.svg beside a.png
    std::vector<Entry> pictures;
    for (const std::string& name : names) {
        for (const char* ext : {".svg", ".png"}) {
            fs::path file = folder / (name + ext);
            if (!fs::is_regular_file(file)) continue;
            std::ifstream in(file, std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), {}};
            std::optional<Vec2> size = std::string(ext) == ".svg" ? ReadSvgSize(bytes) : ReadPngSize(bytes);
            if (size && size->x > 0 && size->y > 0) {
                pictures.push_back({name, *size});
            } else {
                std::cerr << "picture_sheet: " << file.string() << " has no size in units\n";
                allRead = false;
            }
            break;
        }
    }
    return pictures;
}

// Fills the cells row by row; a wide picture spans as many cells as it needs (up to
// a whole row) and starts a new row when the current one has too little room left.
Layout LayOut(std::vector<Entry>& pictures, int columns) {
    Layout layout;
    std::vector<float> rowHeight;
    int column = 0, row = 0;
    for (Entry& e : pictures) {
        e.span = 1;
        if (e.size.x > 2 * e.size.y)
            e.span = std::clamp(static_cast<int>(std::ceil((e.size.x + 2 * PAD) / CELL)), 1, columns);
        if (column + e.span > columns) {
            column = 0;
            ++row;
        }
        e.column = column;
        e.row = row;
        column += e.span;

        const float inner = CELL - 2 * PAD;
        float fit = std::min((e.span * CELL - 2 * PAD) / e.size.x, inner / e.size.y);
        e.scale = std::min(fit, 1.0f);
        // Tiny pictures are enlarged while they stay well inside the cell.
        while (e.scale < MAX_ENLARGE && e.scale * 2 <= fit && std::max(e.size.x, e.size.y) * e.scale * 2 <= inner * 0.6f)
            e.scale *= 2;
        if (static_cast<int>(rowHeight.size()) <= row) rowHeight.push_back(MIN_ROW);
        rowHeight[row] = std::max(rowHeight[row], e.size.y * e.scale + 2 * PAD);
    }
    for (float h : rowHeight) {
        layout.rowTop.push_back(layout.height);
        layout.height += h + LABEL;
    }
    layout.rowTop.push_back(layout.height);
    return layout;
}

SceneObject* AddRect(Scene& scene, Rect r, Color color, float z) {
    SceneObject* o = scene.CreateObject("rect");
    o->transform.SetLocalPosition({0, 0, z});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetMesh({{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}});
    sprite->SetColor(color);
    return o;
}

// A frame one pixel wide (at `unitsPerPixel`) around `r`.
void AddFrame(Scene& scene, Rect r, Color color, float unitsPerPixel, float z) {
    float t = unitsPerPixel;
    AddRect(scene, {r.xMin - t, r.yMax, r.xMax + t, r.yMax + t}, color, z);
    AddRect(scene, {r.xMin - t, r.yMin - t, r.xMax + t, r.yMin}, color, z);
    AddRect(scene, {r.xMin - t, r.yMin, r.xMin, r.yMax}, color, z);
    AddRect(scene, {r.xMax, r.yMin, r.xMax + t, r.yMax}, color, z);
}

std::string ScaleNote(float scale) {
    if (std::fabs(scale - 1) < 1e-3f) return "";
    char buffer[32];
    if (scale > 1) std::snprintf(buffer, sizeof buffer, "  x%g", scale);
    else std::snprintf(buffer, sizeof buffer, "  x%.2f", scale);
    return buffer;
}

int Usage() {
    std::cerr << "usage: picture_sheet FOLDER OUT.png [--tint RRGGBB] [--scale PIXELS_PER_UNIT]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    Color tint = Color::White();
    float pixelsPerUnit = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--tint" && i + 1 < argc) {
            if (!ParseHexColor(argv[++i], tint)) {
                std::cerr << "picture_sheet: --tint wants a colour like 9AD546\n";
                return 2;
            }
        } else if (arg == "--scale" && i + 1 < argc) {
            pixelsPerUnit = std::strtof(argv[++i], nullptr);
            if (!(pixelsPerUnit > 0.1f && pixelsPerUnit <= 8)) {
                std::cerr << "picture_sheet: --scale wants a number of pixels per unit from 0.1 to 8\n";
                return 2;
            }
        } else if (arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) return Usage();
    const fs::path folder = fs::absolute(positional[0]);
    const std::string out = positional[1];
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::cerr << "picture_sheet: " << positional[0] << " is not a folder\n";
        return 1;
    }
    bool allRead = true;
    std::vector<Entry> pictures = Pictures(folder, allRead);
    if (pictures.empty()) {
        std::cerr << "picture_sheet: no SVG or PNG pictures in " << positional[0] << "\n";
        return 1;
    }

    // The engine finds pictures as sprites/NAME inside its asset folders: lend it a
    // folder whose "sprites" is the one asked for. The built-in assets come second,
    // for the fonts of the labels.
    fs::path root = fs::temp_directory_path() / ("picture_sheet_" + std::to_string(::getpid()));
    fs::remove_all(root, ec);
    fs::create_directories(root, ec);
    fs::create_directory_symlink(folder, root / "sprites", ec);
    if (ec) {
        std::cerr << "picture_sheet: cannot prepare " << root.string() << ": " << ec.message() << "\n";
        return 1;
    }

    const int columns = std::max(4, static_cast<int>(std::ceil(std::sqrt(pictures.size() * 1.3))));
    const Layout layout = LayOut(pictures, columns);
    const float panelW = columns * CELL;
    const float sheetW = 2 * panelW + 3 * GAP;
    const float sheetH = layout.height + 2 * GAP;

    int status = allRead ? 0 : 1;
    {
        EngineConfig config;
        config.video = VideoMode::Offscreen;
        config.width = static_cast<int>(std::lround(sheetW * pixelsPerUnit));
        config.height = static_cast<int>(std::lround(sheetH * pixelsPerUnit));
        config.assetDirs = {root.string(), STACKORA_ASSETS_DIR};
        Engine engine(config);
        Scene& scene = engine.GetScene();
        Renderer& renderer = engine.GetRenderer();

        SceneObject* cameraObject = scene.CreateObject("camera");
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(sheetH / 2);
        camera->SetClears(true);
        camera->SetBackgroundColor({0.5f, 0.5f, 0.5f});

        // Sheet coordinates: origin at the centre, y up.
        const float left = -sheetW / 2, top = sheetH / 2;
        const float unitsPerPixel = 1 / pixelsPerUnit;
        const Color panelColors[2] = {DAY, NIGHT};
        for (int panel = 0; panel < 2; ++panel) {
            float x0 = left + GAP + panel * (panelW + GAP);
            AddRect(scene, {x0, top - GAP - layout.height, x0 + panelW, top - GAP}, panelColors[panel], 10);
            for (const Entry& e : pictures) {
                const float cellW = e.span * CELL;
                const float rowTop = top - GAP - layout.rowTop[e.row];
                const float pictureH = layout.rowTop[e.row + 1] - layout.rowTop[e.row] - LABEL;
                const Vec2 centre{x0 + e.column * CELL + cellW / 2, rowTop - pictureH / 2};
                const float scale = e.scale;

                Vec2 half = e.size * (scale / 2);
                Color frame = panel == 0 ? Color{0, 0, 0, 0.12f} : Color{1, 1, 1, 0.12f};
                AddFrame(scene, {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}, frame,
                         unitsPerPixel, 5);

                SceneObject* o = scene.CreateObject(e.name);
                o->transform.SetLocalPosition({centre.x, centre.y, 0});
                o->transform.SetLocalScale({scale, scale, 1});
                auto* sprite = o->AddComponent<SpriteRenderer>();
                sprite->SetPicture(e.name);
                sprite->SetColor(tint);

                SceneObject* labelObject = scene.CreateObject("label");
                labelObject->transform.SetLocalPosition({centre.x, rowTop - pictureH - LABEL / 2 + 6, 0});
                auto* label = labelObject->AddComponent<TextLabel>();
                label->SetFont("regular");
                label->SetSize(17);
                label->SetColor(panel == 0 ? Color{0.35f, 0.35f, 0.35f} : Color{0.75f, 0.75f, 0.75f});
                label->SetText(e.name + ScaleNote(scale));
            }
        }

        engine.RunFrame(1.0f / 60);
        if (!renderer.SaveScreenshot(out)) status = 1;
        else std::cout << "picture_sheet: " << pictures.size() << " pictures -> " << out << "\n";
    }
    fs::remove_all(root, ec);
    return status;
}
