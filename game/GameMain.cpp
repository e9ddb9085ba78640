#include "game/GameMain.h"

#include "engine/app/App.h"
#include "engine/app/Engine.h"

namespace stackora {

int RunStackora(int argc, char** argv) {
    App app;
    return app.Run(argc, argv, [](Engine&) {});
}

}  // namespace stackora
