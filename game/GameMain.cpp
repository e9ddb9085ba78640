#include "game/GameMain.h"

#include "engine/app/Engine.h"

namespace stackora {

int RunStackora(int, char**) {
    Engine engine;
    engine.RunFrame(1.0f / 60.0f);
    return 0;
}

}  // namespace stackora
