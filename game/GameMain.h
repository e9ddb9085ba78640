#pragma once

namespace stackora {

// The whole program: options, engine, the game's start scene and the main loop.
int RunStackora(int argc, char** argv);

}  // namespace stackora
