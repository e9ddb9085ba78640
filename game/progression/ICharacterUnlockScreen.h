#pragma once
// What the character-unlocked screen ("prefabs/states/characterunlockstate") takes
// from GameData when it announces a new character: the free character's id. The
// screen's state class derives from this beside WKGameState.

namespace stackora {

class ICharacterUnlockScreen {
public:
    virtual ~ICharacterUnlockScreen() = default;
    // Called right after the screen is pushed.
    virtual void SetNumber(int number) = 0;
};

}  // namespace stackora
