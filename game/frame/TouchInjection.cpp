/*
 * Converts between the tools' window pixels, the input's bottom-up pixels and the virtual screen,
 * and passes touches on to the engine's input.
 */
#include "game/frame/TouchInjection.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/frame/WKConstants.h"

namespace stackora {

void InjectTouch(TouchPhase phase, int64_t finger, Vec2 windowPixel) {
    Engine& engine = Engine::Current();
    // Input counts pixels from the bottom-left corner, y up.
    Vec2 pixels{windowPixel.x, engine.GetRenderer().PixelHeight() - windowPixel.y};
    Input& input = engine.GetInput();
    switch (phase) {
        case TouchPhase::Down: input.InjectTouchDown(finger, pixels); break;
        case TouchPhase::Move: input.InjectTouchMove(finger, pixels); break;
        case TouchPhase::Up: input.InjectTouchUp(finger, pixels); break;
    }
}

Vec2 VirtualToWindowPixel(Vec2 v) {
    const Renderer& renderer = Engine::Current().GetRenderer();
    float w = static_cast<float>(renderer.PixelWidth()), h = static_cast<float>(renderer.PixelHeight());
    float screenHeight = WKConstants::SCREEN_HEIGHT;
    // In a 1000 by 2000 window the origin gives (500, 1000), the middle; x = -500 gives the left
    // edge, and y = screenHeight / 2 gives 0, the top row.
    return {(v.x + 500) * w / 1000, h - (v.y + screenHeight / 2) * h / screenHeight};
}

}  // namespace stackora
