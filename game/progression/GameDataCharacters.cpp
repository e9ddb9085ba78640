// GameData: the characters — unlock conditions, unlocking and its announcements,
// buying with coins and selecting.

#include <algorithm>

#include "engine/core/Log.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/Shapes.h"
#include "game/menus/StatisticsEvents.h"
#include "game/menus/StatisticsManager.h"
#include "game/progression/CharacterChallengeBase.h"
#include "game/progression/CharacterConditionTable.h"
#include "game/progression/GameData.h"
#include "game/progression/ICharacterUnlockScreen.h"

namespace stackora {

namespace {
bool Contains(const std::vector<int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
std::string CharacterName(int id, bool paid) { return "character " + std::to_string(id) + (paid ? " (bought)" : ""); }
}  // namespace

// Free and paid characters have separate id ranges, so id 3 in one list says nothing about id 3 in
// the other. The flag has to travel with the id wherever a character is named.
bool GameData::IsCharacterUnlocked(int id, bool paid) const {
    return Contains(paid ? data.unlockedFiguresPaid : data.unlockedFigures, id);
}

// Ids are positions in the shape list of their kind: with 5 shapes, 4 is in the catalogue and 5 is
// not.
bool GameData::InCatalogue(int id, bool paid) {
    if (id < 0) return false;
    const Shapes* catalogue = Shapes::GetInstantce();
    if (!catalogue) return true;
    return id < static_cast<int>((paid ? catalogue->specialShapesPaid : catalogue->specialShapes).size());
}

void GameData::SetCurrentCharacter(int id, bool paid) {
    bool unlocked = (id == 0 && !paid) || IsCharacterUnlocked(id, paid);  // no character is always there
    if (!InCatalogue(id, paid) || !unlocked) {
        Log::Warning(CharacterName(id, paid) + " can't be selected: it is not unlocked; the selection stays");
        return;
    }
    data.currentSpecialFigureId = id;
    data.paidCharacter = paid;
    Save();
}

// A character already in the list returns early, which keeps the list free of duplicates and
// avoids a second report and save. The id is added before Save so that the written record contains
// it.
void GameData::UnlockNewCharacter(int id, bool paid) {
    auto& list = paid ? data.unlockedFiguresPaid : data.unlockedFigures;
    if (Contains(list, id)) return;
    list.push_back(id);
    StatisticsManager::GetInstance().Report(paid ? StatisticsEvents::UNLOCK_CHARACTER_PAID
                                                 : StatisticsEvents::UNLOCK_CHARACTER,
                                            id);
    Save();
}

bool GameData::CheckNewCharacterUnlocked() {
    // All at once, so a met condition is saved even if the player leaves during the announcements.
    for (int id = 1; id < static_cast<int>(characterChallenges.size()); ++id) {
        CharacterChallengeBase* condition = characterChallenges[id].get();
        // The unlock test keeps a met condition from being queued again when the announcement
        // screen calls this method on closing. Ids start at 1 because 0 stands for no character.
        if (condition && condition->IsCompleted() && !IsCharacterUnlocked(id, false)) {
            UnlockNewCharacter(id, false);
            charactersToAnnounce.push_back(id);
        }
    }
    // This runs even when the loop found nothing new, because characters from an earlier pass may
    // still be waiting. With 4 and 7 queued, this call shows 4 and the next one shows 7.
    return AnnounceNextCharacter();
}

bool GameData::AnnounceNextCharacter() {
    bool announced = false;
    while (!charactersToAnnounce.empty()) {
        int id = charactersToAnnounce.front();
        // The id leaves the queue before the push, so a screen that can't be made moves the loop
        // on to the next id instead of repeating this one. The result is still true in that case,
        // since a character was taken and logged.
        charactersToAnnounce.pop_front();
        announced = true;
        Log::Info("new " + CharacterName(id, false) + " unlocked");
        WKStateManager* manager = WKStateManager::GetInstance();
        WKGameState* screen = manager ? manager->PushState(characterUnlockStatePath) : nullptr;
        if (!screen) continue;
        if (auto* unlock = dynamic_cast<ICharacterUnlockScreen*>(screen)) unlock->SetNumber(id);
        return true;
    }
    return announced;
}

bool GameData::CanBuyCharacter(int id) const {
    return InCatalogue(id, true) && !IsCharacterUnlocked(id, true) && data.coins >= CHARACTER_PRICE;
}

bool GameData::BuyCharacter(int id) {
    if (!CanBuyCharacter(id)) {
        // The reasons are tested in the same order as in CanBuyCharacter, so short coins is what
        // remains once the first two are ruled out.
        std::string why = !InCatalogue(id, true)       ? "there is no such character"
                          : IsCharacterUnlocked(id, true) ? "it is bought already"
                                                          : "coins are short";
        Log::Info(CharacterName(id, true) + " is not bought: " + why);
        return false;
    }
    // The order matters. Coins go first, so the save inside UnlockNewCharacter already holds the
    // reduced balance, and the unlock comes before the selection because SetCurrentCharacter
    // refuses a locked character. With 130 coins, 30 are left.
    AddCoins(-CHARACTER_PRICE);
    UnlockNewCharacter(id, true);
    SetCurrentCharacter(id, true);
    return true;
}

void GameData::ReportCharacterChallengeAction(CharacterChallengeAction action, int value) {
    for (auto& condition : characterChallenges)
        if (condition && !condition->IsCompleted()) condition->ReportAction(action, value);
}

std::string GameData::GetCharacterChallengeDesctiption(int n) const {
    // The bound is the constant and not the vector's size, so characterChallenges must already
    // hold that many slots when this is called. An empty slot gives the placeholder text.
    if (n < 1 || n >= CHARACTER_CONDITION_COUNT || !characterChallenges[n]) return "coming soon";
    return characterChallenges[n]->GetDescription();
}

std::string GameData::GetCharacterChallengeProgress(int n) const {
    if (n < 1 || n >= CHARACTER_CONDITION_COUNT || !characterChallenges[n]) return "coming soon";
    return characterChallenges[n]->GetProgressString();
}

}  // namespace stackora
