#pragma once
// The full-screen shade that screens change behind: the sprite "white" made under a
// transition state, scaled to cover the whole virtual screen and put in front of
// every screen below it; white by day, NIGHT_COLOR by night, at `alpha`.

namespace stackora {

class SpriteRenderer;
class WKGameState;

// Null, with the object creation's log line, when the sprite can't be made. The
// shade belongs to the state's scene tree and goes with the state.
SpriteRenderer* CreateTransitionShade(WKGameState& state, float alpha);

}  // namespace stackora
