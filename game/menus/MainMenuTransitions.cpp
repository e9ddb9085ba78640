/*
 * Runs a screen's hook if one has been filled in, and otherwise only writes an info line.
 */
#include "game/menus/MainMenuTransitions.h"

#include <string>

#include "engine/core/Log.h"

namespace stackora {

void MainMenuTransitions::Push(const std::function<void()>& push, const char* transitionName) {
    if (push) push();
    else Log::Info(std::string("main menu: no ") + transitionName + " yet; staying on the menu");
}

}  // namespace stackora
