/*
 * Draws a pretend video with its countdown and notes taps on the close button and the card. Create
 * builds the parts and keeps references to those that change, and ShowRemaining redraws them from
 * the time it is given. Create leaves the progress line unsized and the seconds without text, so
 * call ShowRemaining before the panel is first seen. Touches set two separate flags, which stay
 * set until TakeCloseTap or TakeVideoTap reads them.
 */
#include "engine/services/RewardedVideoStandIn.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {

// Layout in virtual units; the card and the countdown sit around the screen's centre,
// the close button in the top corner, so every phone shape from 4:3 up fits.
constexpr Vec2 CARD_CENTRE{0, 130};
constexpr Vec2 CARD_SIZE{880, 560};
// 40 units under the card's lower edge: 130 - 280 - 40 = -190.
constexpr float LINE_Y = CARD_CENTRE.y - CARD_SIZE.y / 2 - 40;
constexpr float LINE_HEIGHT = 12;
constexpr float RING_Y = -430;
constexpr float CLOSE_INSET = 95;
// A finger is larger than the drawn button.
constexpr float CLOSE_TOUCH_RADIUS = 80;
// The picture "white" is 100 units square.
constexpr float WHITE_SIZE = 100;

constexpr Color ACCENT{0.50f, 0.88f, 0.78f};
constexpr Color TRACK{1, 1, 1, 0.16f};
constexpr Color CLOSE_WAITING{1, 1, 1, 0.22f};

SpriteRenderer* AddSprite(Scene& scene, SceneObject& parent, const char* name, const char* picture, Vec2 at,
                          Color color = Color::White()) {
    SceneObject* object = scene.CreateObject(name, &parent);
    object->transform.SetLocalPosition({at.x, at.y, 0});
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetPicture(picture);
    sprite->SetColor(color);
    return sprite;
}

}  // namespace

RewardedVideoStandIn* RewardedVideoStandIn::Create(Scene& scene, float halfHeight) {
    SceneObject* root = scene.CreateObject("RewardedVideoStandIn");
    auto* standIn = root->AddComponent<RewardedVideoStandIn>();

    SpriteRenderer* backdrop = AddSprite(scene, *root, "backdrop", "services/video_backdrop", {0, 0});
    Vec2 backdropSize = backdrop->GetSize();
    // Stretches the picture to the screen whatever its own size: at halfHeight 900, one of 250 by
    // 450 gets 4 on both axes.
    backdrop->GetTransform().SetLocalScale({1000 / backdropSize.x, 2 * halfHeight / backdropSize.y, 1});

    AddSprite(scene, *root, "video", "services/video_card", CARD_CENTRE);
    // Spans -440 to 440 across and -150 to 410 up. It is fixed here, so moving the card object
    // later would not move its touch area.
    standIn->videoRect_ = {CARD_CENTRE.x - CARD_SIZE.x / 2, CARD_CENTRE.y - CARD_SIZE.y / 2,
                           CARD_CENTRE.x + CARD_SIZE.x / 2, CARD_CENTRE.y + CARD_SIZE.y / 2};

    SpriteRenderer* lineTrack = AddSprite(scene, *root, "line_track", "white", {0, LINE_Y}, TRACK);
    lineTrack->GetTransform().SetLocalScale({CARD_SIZE.x / WHITE_SIZE, LINE_HEIGHT / WHITE_SIZE, 1});
    standIn->progressLine_ = AddSprite(scene, *root, "line", "white", {-CARD_SIZE.x / 2, LINE_Y}, ACCENT);

    SpriteRenderer* ringTrack = AddSprite(scene, *root, "ring_track", "services/video_ring", {0, RING_Y}, TRACK);
    SpriteRenderer* ring = AddSprite(scene, *root, "ring", "services/video_ring", {0, RING_Y}, ACCENT);
    // Both rings use the same picture and settings. The faint track stays full at 1, and the
    // coloured one starts at 0 and is filled by ShowRemaining.
    for (SpriteRenderer* part : {ringTrack, ring}) {
        part->SetDrawMode(SpriteDrawMode::Ring);
        part->SetFloat(SpriteRenderer::INNER_RADIUS, 0.84f);
        part->SetFloat(SpriteRenderer::PROGRESS, part == ringTrack ? 1.0f : 0.0f);
    }
    standIn->ring_ = ring;

    SceneObject* seconds = scene.CreateObject("seconds", root);
    seconds->transform.SetLocalPosition({0, RING_Y, 0});
    auto* label = seconds->AddComponent<TextLabel>();
    label->SetSize(120);
    standIn->secondsLabel_ = label;
    SpriteRenderer* done = AddSprite(scene, *root, "done", "services/video_done", {0, RING_Y}, ACCENT);
    // Shares its place with the seconds, so it stays hidden until ShowRemaining swaps the two at
    // the end.
    done->Object().SetActive(false);
    standIn->doneMark_ = done;

    // The screen is 1000 units wide, so the button is centred at x 405 and, for halfHeight 900, y
    // 805.
    standIn->closePosition_ = {500 - CLOSE_INSET, halfHeight - CLOSE_INSET};
    standIn->closeDisc_ = AddSprite(scene, *root, "close", "services/video_close_disc", standIn->closePosition_,
                                    CLOSE_WAITING);
    standIn->closeCross_ = AddSprite(scene, *root, "close_cross", "services/video_close_cross",
                                     standIn->closePosition_);
    return standIn;
}

// Works only from its arguments, so it can be called with any time in any order. Each reference is
// checked first, and a part that is gone is skipped.
void RewardedVideoStandIn::ShowRemaining(float remaining, float total) {
    // With 7.5 of 30 seconds left this is 0.75. The clamp holds it at 1 for a negative remainder
    // and at 0 for one above the total, and a total of 0 counts as fully played.
    float played = total > 0 ? std::clamp(1 - remaining / total, 0.0f, 1.0f) : 1.0f;
    bool ended = remaining <= 0;
    if (SpriteRenderer* ring = ring_.Get()) ring->SetFloat(SpriteRenderer::PROGRESS, played);
    if (SpriteRenderer* line = progressLine_.Get()) {
        // Grows from the card's left edge.
        Transform& t = line->GetTransform();
        // The sprite scales about its centre, so the centre has to move as the width grows. At
        // played 0.75 the line is 660 wide and centred at -110, which spans -440 to 220.
        t.SetLocalScale({CARD_SIZE.x * played / WHITE_SIZE, LINE_HEIGHT / WHITE_SIZE, 1});
        t.SetLocalPosition({-CARD_SIZE.x / 2 * (1 - played), LINE_Y, 0});
    }
    if (TextLabel* label = secondsLabel_.Get()) {
        label->Object().SetActive(!ended);
        // Rounded up, so 7.2 shows 8 and the last second shows 1 until the end, when the label is
        // hidden.
        label->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
    }
    if (SpriteRenderer* done = doneMark_.Get()) done->Object().SetActive(ended);
    // Once the reward is earned the close button is the thing to press.
    if (SpriteRenderer* disc = closeDisc_.Get()) disc->SetColor(ended ? ACCENT : CLOSE_WAITING);
    if (SpriteRenderer* cross = closeCross_.Get())
        cross->SetColor(ended ? Color{0.13f, 0.19f, 0.25f} : Color::White());
}

// Close is tested first and wins where the areas meet. Its circle reaches down to halfHeight -
// 175, which overlaps the card's top at 410 once halfHeight is below 585.
RewardedVideoStandIn::Target RewardedVideoStandIn::TargetAt(Vec2 pos) const {
    if (Vec2::Distance(pos, closePosition_) <= CLOSE_TOUCH_RADIUS) return Target::Close;
    if (videoRect_.Contains(pos)) return Target::Video;
    return Target::None;
}

void RewardedVideoStandIn::OnOverlayTouchDown(Vec2 pos) { pressed_ = TargetAt(pos); }

void RewardedVideoStandIn::OnOverlayTouchUp(Vec2 pos) {
    // A tap counts where it began and ended on the same thing, as on a button.
    Target released = TargetAt(pos);
    // A press and release that both hit nothing also match here, but neither flag is set for None.
    if (released == pressed_) {
        if (released == Target::Close) closeTapped_ = true;
        if (released == Target::Video) videoTapped_ = true;
    }
    pressed_ = Target::None;
}

// Reading clears the flag, so several taps between two reads count as one.
bool RewardedVideoStandIn::TakeCloseTap() { return std::exchange(closeTapped_, false); }
bool RewardedVideoStandIn::TakeVideoTap() { return std::exchange(videoTapped_, false); }

}  // namespace stackora
