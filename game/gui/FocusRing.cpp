#include "game/gui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {

constexpr int GUI_LAYER = 0;
constexpr int ARC_POINTS = 10;
// The band's four quarters and the glow's four: each a simple polygon, as meshes are.
constexpr int PIECES = 8;
const Color DAY_BAND{1.0f, 0.72f, 0.10f, 1};
const Color NIGHT_BAND{1, 1, 1, 1};

// Points of a quarter of a rounded rectangle's outline (half sizes h, corner radius r),
// from the middle of one side to the middle of the next, counter-clockwise from the right.
std::vector<Vec2> QuarterOutline(Vec2 h, float r, int quarter) {
    float sx = (quarter == 0 || quarter == 3) ? 1.0f : -1.0f;
    float sy = quarter < 2 ? 1.0f : -1.0f;
    Vec2 corner{sx * (h.x - r), sy * (h.y - r)};
    std::vector<Vec2> points;
    // A side as short as nothing (a round ring) would repeat a point, which meshes refuse.
    auto add = [&](Vec2 p) {
        if (points.empty() || std::fabs(points.back().x - p.x) + std::fabs(points.back().y - p.y) > 1e-3f)
            points.push_back(p);
    };
    float start = quarter * std::numbers::pi_v<float> / 2;
    Vec2 sideStart = quarter % 2 == 0 ? Vec2{sx * h.x, 0} : Vec2{0, sy * h.y};
    Vec2 sideEnd = quarter % 2 == 0 ? Vec2{0, sy * h.y} : Vec2{sx * h.x, 0};
    add(sideStart);
    for (int i = 0; i <= ARC_POINTS; ++i) {
        float a = start + (std::numbers::pi_v<float> / 2) * i / ARC_POINTS;
        add(corner + Vec2{std::cos(a) * r, std::sin(a) * r});
    }
    add(sideEnd);
    return points;
}

// The band between two outlines, the inner one walked back.
std::vector<Vec2> Band(Vec2 inner, float innerRadius, float width, int quarter) {
    std::vector<Vec2> outer = QuarterOutline(inner + Vec2{width, width}, innerRadius + width, quarter);
    std::vector<Vec2> in = QuarterOutline(inner, innerRadius, quarter);
    outer.insert(outer.end(), in.rbegin(), in.rend());
    return outer;
}

}  // namespace

void FocusRing::Build(Scene& scene) {
    SceneObject* root = scene.CreateObject("focus_ring");
    root->SetLayer(GUI_LAYER);
    for (int i = 0; i < PIECES; ++i) {
        SceneObject* piece = scene.CreateObject(i < 4 ? "band" : "glow", root);
        piece->SetLayer(GUI_LAYER);
        piece->AddComponent<SpriteRenderer>();
    }
    root_ = Ref<SceneObject>(root);
    shaped_ = false;
}

void FocusRing::Reshape() {
    SceneObject* root = root_.Get();
    Vec2 half{box_.Width() * 0.5f + GAP, box_.Height() * 0.5f + GAP};
    // Round buttons get a round ring, wide ones a pill.
    float radius = std::min(half.x, half.y);
    for (int i = 0; i < PIECES && i < root->transform.ChildCount(); ++i) {
        auto* sprite = root->transform.GetChild(i)->Object().GetComponent<SpriteRenderer>();
        Color base = night_ ? NIGHT_BAND : DAY_BAND;
        if (i < 4) {
            sprite->SetMesh(Band(half, radius, THICKNESS, i));
            sprite->SetColor(base);
        } else {
            sprite->SetMesh(Band(half + Vec2{THICKNESS, THICKNESS}, radius + THICKNESS, GLOW, i - 4));
            sprite->SetColor({base.r, base.g, base.b, 0.28f});
        }
    }
    shaped_ = true;
}

void FocusRing::Show(Scene& scene, const Rect& box, float buttonZ, bool night, float time) {
    if (!root_) Build(scene);
    if (!shaped_ || !(box == box_) || night != night_) {
        box_ = box;
        night_ = night;
        Reshape();
    }
    SceneObject* root = root_.Get();
    root->SetActive(true);
    Vec2 centre = box.Center();
    root->transform.SetLocalPosition({centre.x, centre.y, buttonZ - NEARER});
    // A slow breath, so the eye finds it without it nagging.
    float breath = 1 + 0.025f * std::sin(time * 4.0f);
    root->transform.SetLocalScale({breath, breath, 1});
}

void FocusRing::Hide() {
    if (SceneObject* root = root_.Get()) root->SetActive(false);
}

float FocusRing::Depth() const {
    SceneObject* root = root_.Get();
    return root ? root->transform.GetPosition().z : 0;
}

bool FocusRing::IsShowing() const {
    SceneObject* root = root_.Get();
    return root && root->ActiveSelf();
}

}  // namespace stackora
