/*
 * Keeps a description and a completed flag, while subclasses override ReportAction to decide when
 * to call Complete.
 */
#pragma once
// A character's unlock condition, fed the game's events.

#include <string>

#include "game/progression/CharacterChallengeAction.h"

namespace stackora {

class CharacterChallengeBase {
public:
    // Virtual because the condition lists own their objects through pointers to this base.
    virtual ~CharacterChallengeBase() = default;
    virtual void ReportAction(CharacterChallengeAction, int) {}
    virtual std::string GetProgressString() { return ""; }

    const std::string& GetDescription() const { return descriptionText; }
    void Complete() { completed = true; }
    bool IsCompleted() const { return completed; }

    std::string descriptionText;
    bool completed = false;
};

}  // namespace stackora
