// SelectCharacterState: building the screen, and what touching a character does.

#include "game/progression/SelectCharacterState.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/States.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/LoseToMainMenuTransitionState.h"
#include "game/gameplay/Shapes.h"
#include "game/gui/CounterPlacement.h"
#include "game/gui/WKGuiObject.h"
#include "game/menus/GameAnalytics.h"
#include "game/progression/CharacterButton.h"
#include "game/progression/CharacterDescriptionState.h"
#include "game/progression/CharacterGridLayout.h"
#include "game/progression/GameData.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(SelectCharacterState, WKSwipableGameState, FIELD(buttonBack), FIELD(buttonStarsShop), FIELD(balls),
                   FIELD(coins), FIELD(challengesCounter), FIELD(whiteTop), FIELD(whiteBottom), FIELD(dottedLine));

namespace {
constexpr const char* BUTTON_RESOURCE = "character_button";
constexpr Vec3 BAND_SCALE{20, 6, 1};
constexpr float BAND_Z = -0.3f;           // in front of the grid, behind the header
constexpr float HALF_LAYOUT_HEIGHT = 666.5f;  // half the 1333 units the screens are laid out for
constexpr float ENTRY_RISE = 400;
constexpr float ENTRY_TIME = 0.35f;
constexpr float STARS_SHOP_GAP = 40;

// Stays silent when there is no sound manager.
void PlaySound(const char* name) {
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(name, 1);
}
}  // namespace

void SelectCharacterState::Init() {
    instance = this;
    GameData& data = GameData::GetInstance();
    if (TextLabel* label = coins.Get()) label->SetText(std::to_string(data.GetCoins()));
    // The buttons belong to this screen's tree and go with it.
    if (WKGuiObject* back = buttonBack.Get()) back->SetHandler([this] { OnBackTouch(); });
    if (WKGuiObject* shop = buttonStarsShop.Get()) shop->SetHandler([this] { OnStarsShopTouch(); });
    // Sets topBorderY, from which BuildGrid computes the layout and the buttons' visible range, so
    // the two calls cannot be swapped.
    PlaceBands();
    BuildGrid();
    ShowCharacters();
    // A character met since the last check is announced over the grid; the grid shows it
    // unlocked already.
    data.CheckNewCharacterUnlocked();
    // Repeated after the check above, which may have changed what is unlocked since the buttons
    // were built.
    UpdateAllButtons();
    // A step of zero time moves nothing; it puts the coins shop button in place before the first
    // frame. `showing` is still true, so it returns before the scrolling part.
    UpdateLogic(0);
}

void SelectCharacterState::Cleanup() {
    // Reached through both Cleanup and OnDestroy. The comparison makes a second call harmless and
    // leaves a newer screen's pointer alone.
    if (instance == this) instance = nullptr;
}

void SelectCharacterState::OnDestroy() { Cleanup(); }

void SelectCharacterState::PlaceBands() {
    bool night = GameData::GetInstance().IsNightMode();
    auto place = [&](SpriteRenderer* band, float edgeY, float inwards) {
        if (!band) return;
        Transform& t = band->GetTransform();
        t.SetParent(&GetTransform(), false);
        t.SetLocalScale(BAND_SCALE);
        // Shifts the centre inwards by half the scaled height, so the band's outer edge lies on
        // edgeY.
        t.SetLocalPosition({0, edgeY + inwards * band->GetSize().y * BAND_SCALE.y / 2, BAND_Z});
        if (night) band->SetColor(WKConstants::NIGHT_COLOR);
    };
    place(whiteTop.Get(), WKConstants::H_DIFF + HALF_LAYOUT_HEIGHT, -1);
    place(whiteBottom.Get(), -HALF_LAYOUT_HEIGHT - WKConstants::H_DIFF, 1);
    // The bounds are read after the band has been moved and scaled. Without a band the window
    // reaches to the layout's own edge.
    topBorderY = whiteTop ? whiteTop->GetBounds().yMin : WKConstants::H_DIFF + HALF_LAYOUT_HEIGHT;
}

void SelectCharacterState::BuildGrid() {
    const Shapes* shapes = Shapes::GetInstantce();
    if (!balls || !shapes) {
        Log::Error("character selection: no grid container or no character catalogue; the grid stays empty");
        return;
    }
    int freeCount = static_cast<int>(shapes->specialShapes.size());
    int paidCount = static_cast<int>(shapes->specialShapesPaid.size());
    // The whole layout is computed before any button exists; its two position lists are indexed by
    // character number in the loops below.
    CharacterGridLayout grid = CharacterGridLayout::Compute(freeCount, paidCount, topBorderY);
    for (int k = 0; k < freeCount; ++k) AddButton(k, false, grid.freeButtons[k]);
    if (SpriteRenderer* line = dottedLine.Get()) {
        Transform& t = line->GetTransform();
        // Only x and y come from the layout; the line keeps its own depth.
        t.SetLocalPosition({grid.dottedLine.x, grid.dottedLine.y, t.GetLocalPosition().z});
    }
    for (int k = 0; k < paidCount; ++k) AddButton(k, true, grid.paidButtons[k]);
    paidOffset = grid.paidOffset;
    rowsCount = grid.rowsCount;
    float bottomBorderY = whiteBottom ? whiteBottom->GetBounds().yMax : -WKConstants::SCREEN_HEIGHT / 2;
    // Depends on the window's height as well as on the rows, so both band edges must be known by
    // now.
    layerBottomY = grid.LayerBottomY(topBorderY - bottomBorderY, layerTopY);
    for (auto& button : allButtons) {
        // No null check is needed, because AddButton lists only buttons it has really made.
        button->visibleTopY = topBorderY;
        button->visibleBottomY = bottomBorderY;
    }
    UpdateCounter();
}

// Makes one button and adds it to the update, touch and grid lists. It uses `balls` unchecked,
// which BuildGrid has tested before. A character whose button fails is not listed at all, so an
// index in allButtons need not equal a character's number.
CharacterButton* SelectCharacterState::AddButton(int id, bool paid, Vec2 at) {
    SceneObject* object = CreateResource(BUTTON_RESOURCE, balls->transform);
    CharacterButton* button = object ? object->GetComponent<CharacterButton>() : nullptr;
    if (!button) {
        Log::Error(std::string("character selection: ") + BUTTON_RESOURCE + " has no CharacterButton; character " +
                   std::to_string(id) + " is left out");
        // The object was created but has no use without its button, so it must not stay in the
        // grid.
        if (object) GetScene().Destroy(object);
        return nullptr;
    }
    // Named for scripts: "character_5", "paid_character_3".
    object->SetName((paid ? "paid_character_" : "character_") + std::to_string(id));
    object->transform.SetLocalPosition({at.x, at.y, 0});
    button->SetNumber(id, paid);
    // Number and kind are captured by value, since the loop variables they come from are gone when
    // the touch arrives.
    button->SetHandler([this, id, paid] { OnCharacterTouch(id, paid); });
    AddUpdatable(button);
    AddGuiObject(button);
    allButtons.push_back(Ref<CharacterButton>(button));
    return button;
}

void SelectCharacterState::UpdateCounter() {
    TextLabel* label = challengesCounter.Get();
    const Shapes* shapes = Shapes::GetInstantce();
    if (!label || !shapes) return;
    const GameData& data = GameData::GetInstance();
    // Character 0, no character, is not one to collect.
    int have = data.GetCharactersUnlocked() + data.GetPaidCharactersUnlocked() - 1;
    // Leaves out character 0 here as well, so that both sides of the counter match: 21 free and 10
    // paid entries give 30, and 5 free plus 2 paid unlocked show as "6/30".
    int all = static_cast<int>(shapes->specialShapes.size() + shapes->specialShapesPaid.size()) - 1;
    label->SetText(std::to_string(have) + "/" + std::to_string(all));
}

void SelectCharacterState::UpdateAllButtons() {
    for (auto& button : allButtons)
        if (button) button->UpdateSelection();
    UpdateCounter();
}

void SelectCharacterState::ShowCharacters() {
    if (!balls) return;
    // The first visit opens at the top; later ones return to the stored position. From a target of
    // -40 the slide starts at -440.
    float target = lastBallsY != NO_POSITION ? lastBallsY : layerTopY;
    SetBallsY(target - ENTRY_RISE);
    showing = true;
    Ref<SelectCharacterState> self(this);
    Tweens().MoveLocalY(balls->transform, target, ENTRY_TIME).OnComplete([self] {
        if (self) self->showing = false;
    });
}

void SelectCharacterState::PlaceStarsShopButton() {
    // UpdateLogic calls this ahead of its early return, so the button is placed anew even while
    // the grid slides in or is dragged.
    if (buttonStarsShop && coins) PlaceLeftOfCounter(buttonStarsShop->GetTransform(), *coins, STARS_SHOP_GAP);
}

float SelectCharacterState::BallsY() const { return balls ? balls->transform.GetLocalPosition().y : 0; }

void SelectCharacterState::SetBallsY(float y) {
    if (!balls) return;
    Vec3 p = balls->transform.GetLocalPosition();
    balls->transform.SetLocalPosition({p.x, y, p.z});
}

void SelectCharacterState::OnCharacterTouch(int id, bool paid) {
    // Stored before the branches, because several of them can lead to another screen.
    lastBallsY = BallsY();
    GameData& data = GameData::GetInstance();
    if (paid && !data.IsCharacterUnlocked(id, true)) {
        // Having exactly the price is enough: at a price of 100, 99 coins lead to the shop and 100
        // buy the character.
        if (data.GetCoins() < GameData::CHARACTER_PRICE) {
            OnStarsShopTouch();
            return;
        }
        PlaySound(Sounds::BUY_UPGRADE);
        // Takes the coins, unlocks and selects the character; saves.
        if (!data.BuyCharacter(id)) return;
        // The label was filled once in Init and does not follow the balance by itself. The
        // purchase has already selected the character, so SelectCharacter is not called on this
        // path.
        if (TextLabel* label = coins.Get()) label->SetText(std::to_string(data.GetCoins()));
        UpdateAllButtons();
        return;
    }
    // Locked paid characters were dealt with above, so this catches the locked free ones, whose
    // description opens without changing the selection.
    if (!CharacterButton::IsUnlocked(id, paid)) {
        WKStateManager* manager = WKStateManager::GetInstance();
        WKGameState* screen = manager ? manager->PushState(States::CHARACTER_DESCRIPTION_STATE) : nullptr;
        // If no screen was pushed, or one of another type, the cast gives null and the number is
        // not passed on.
        if (auto* description = dynamic_cast<CharacterDescriptionState*>(screen)) description->SetNumber(id);
        return;
    }
    SelectCharacter(id, paid);
    GameAnalytics::CharacterSelected(id);
}

void SelectCharacterState::SelectCharacter(int id, bool paid) {
    // Has to precede the refresh, which draws the check marks from the saved selection.
    GameData::GetInstance().SetCurrentCharacter(id, paid);
    UpdateAllButtons();
}

void SelectCharacterState::OnStarsShopTouch() {
    PlaySound(Sounds::CLICK);
    // Tested first because calling an empty std::function throws. This is also where a touch on a
    // paid character ends up when the coins fall short.
    if (openStarsShop) openStarsShop();
    else Log::Info("character selection: no coins shop yet; staying on the characters");
}

void SelectCharacterState::OnBackTouch() {
    // Ignores further presses once the way back has begun, so the transition is pushed once.
    if (hidding) return;
    hidding = true;
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState<LoseToMainMenuTransitionState>();
}

}  // namespace stackora
