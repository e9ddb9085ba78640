#pragma once
// The character screen ("prefabs/states/selectcharacterstate"), a full screen of its own:
// every character as a button in a grid that scrolls by dragging and flicking, the free
// ones first and the paid ones under a dotted line, the coins with the button to the
// coins shop, and how many characters the player has. Touching a character selects it,
// buys a paid one for 100 coins, or tells how a locked free one is unlocked. Back (the
// button or the back key) returns to the main menu. It is built afresh each time it is
// entered; the scroll position is kept between visits. Its work is split over two
// files: the screen and its characters (SelectCharacterState.cpp) and the scrolling
// (SelectCharacterScrolling.cpp).

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/frame/WKSwipableGameState.h"

namespace stackora {

class CharacterButton;
class SceneObject;
class SpriteRenderer;
class TextLabel;
class WKGuiObject;

class SelectCharacterState : public WKSwipableGameState {
public:
    // The open screen; null when none is (it goes with the stack it belongs to).
    static SelectCharacterState* GetInstance() { return instance; }
    static constexpr float NO_POSITION = -10000;  // lastBallsY before any visit
    // The coins shop, entered from here so that its back leads here again (its
    // transition told FromShop). Filled by the shops at start-up; while it is empty the
    // coins button says so in the log and the screen stays.
    static inline std::function<void()> openStarsShop;

    void Init() override;
    void UpdateLogic(float dt) override;
    bool OnMouseDown(Vec2 pos) override;
    void OnMouseMove(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void OnAndroidBackTouch() override { OnBackTouch(); }
    void Cleanup() override;
    void OnDestroy() override;
    void RevealFocused(const WKGuiObject& object) override;

    void OnCharacterTouch(int id, bool paid);
    // Saves the selection and moves the check mark.
    void SelectCharacter(int id, bool paid);
    // Every button's check mark, tint, hint and price, and the counter, from the saved
    // data (after a character was unlocked or chosen on a screen over this one).
    void UpdateAllButtons();
    void OnStarsShopTouch();
    void OnBackTouch();

    Ref<WKGuiObject> buttonBack;
    Ref<WKGuiObject> buttonStarsShop;
    Ref<SceneObject> balls;
    Ref<TextLabel> coins;
    Ref<TextLabel> challengesCounter;
    Ref<SpriteRenderer> whiteTop;
    Ref<SpriteRenderer> whiteBottom;
    Ref<SpriteRenderer> dottedLine;

    float layerTopY = -40;
    float accelY = 2500;
    float maxSpeed = 3000;
    float minSpeed = 100;
    float speedY = 0;
    float oldLayerY = 0;
    float touchPoint = 0;
    bool scrolling = false;
    bool showing = true;
    bool hidding = false;
    bool edgeTween = false;
    int rowsCount = 0;
    float layerBottomY = 0;
    float topBorderY = 0;
    float paidOffset = 0;
    // The grid's buttons, free ones first; they belong to `balls`.
    std::vector<Ref<CharacterButton>> allButtons;
    // Where the grid was scrolled to (the local y of `balls`), kept for the next visit.
    static inline float lastBallsY = NO_POSITION;

private:
    void PlaceBands();
    void BuildGrid();
    CharacterButton* AddButton(int id, bool paid, Vec2 at);
    void UpdateCounter();
    // The grid slides up into place (to where it was left, or to the top).
    void ShowCharacters();
    void PlaceStarsShopButton();
    float BallsY() const;
    void SetBallsY(float y);
    // The grid back to the edge it was dragged past, if it was.
    void SnapBackToEdge();

    static inline SelectCharacterState* instance = nullptr;
};

}  // namespace stackora
