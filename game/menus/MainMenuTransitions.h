#pragma once
// The transitions from the main menu to the full screens it leads to. Each is pushed by
// a function that the screen owning that transition fills, once at start-up; it stays
// for the whole program. While one is empty, Push logs a line and the menu stays.
//
//   MainMenuTransitions::toChallenges = [] {
//       WKStateManager::GetInstance()->PushState<MainMenuToChallengesTransitionState>();
//   };

#include <functional>

namespace stackora {

struct MainMenuTransitions {
    static inline std::function<void()> toChallenges;  // MainMenuToChallengesTransitionState
    static inline std::function<void()> toCharacters;  // MainMenuToCharactersTransitionState
    static inline std::function<void()> toBoosters;    // MainMenuToBoostersTransitionState
    static inline std::function<void()> toStarsShop;   // MainMenuToStarsShopTransitionState

    // Runs `push`, or logs that `transitionName` is not there yet.
    static void Push(const std::function<void()>& push, const char* transitionName);
};

}  // namespace stackora
