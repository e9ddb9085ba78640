// Paid characters bought for 100 coins, and which characters can be selected; both
// kept in the saved record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/Shapes.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Each test begins in a running game and works through two singletons: Data() keeps coins,
// ownership and selection, and Shapes turns the selection into the shape in use.
class CharacterShopTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
    GameData& Data() { return GameData::GetInstance(); }
    // The record as the next start of the game reads it back.
    const GameInfo& AfterRestart() {
        // The reset comes before Load so the record is filled anew: a value changed only in memory
        // and never stored would not come back.
        GameData::ResetInstance();
        Data().Load();
        return Data().data;
    }
    // Paid numbers count from 0, so the last one is PaidCount() - 1 and PaidCount() itself must
    // already be refused.
    int PaidCount() { return static_cast<int>(Shapes::GetInstantce()->specialShapesPaid.size()); }
    std::string CurrentShapeName() { return Shapes::GetInstantce()->GetCurrentShape().Name(); }
};

TEST_F(CharacterShopTest, APaidCharacterCostsOneHundredCoinsOnce) {
    struct Case {
        const char* what;
        int coins;
        bool boughtBefore;
        int id;
        bool bought;
        int coinsAfter;
    };
    const std::vector<Case> cases = {
        {"exactly the price", 100, false, 3, true, 0},
        {"more than the price", 150, false, 3, true, 50},
        {"one coin short", 99, false, 3, false, 99},
        {"far too few", 29, false, 3, false, 29},
        {"bought already", 500, true, 3, false, 500},
        {"the last one", 100, false, PaidCount() - 1, true, 0},
        {"past the catalogue", 500, false, PaidCount(), false, 500},
        {"a negative number", 500, false, -1, false, 500},
    };
    for (const Case& c : cases) {
        // A fresh record for each row keeps purchases apart; otherwise character 3, bought in the
        // first row, would count as owned in the second.
        GameInfo fresh;
        Data().data = fresh;
        Data().data.coins = c.coins;
        // The row has 500 coins, so it is ownership and not the balance that refuses the purchase.
        if (c.boughtBefore) Data().data.unlockedFiguresPaid = {c.id};
        // Asked before buying, because afterwards the same question would meet an owned character.
        EXPECT_EQ(Data().CanBuyCharacter(c.id), c.bought) << c.what;
        EXPECT_EQ(Data().BuyCharacter(c.id), c.bought) << c.what;
        EXPECT_EQ(Data().GetCoins(), c.coinsAfter) << c.what;
        // A refused repeat purchase still leaves the character unlocked, hence the second half of
        // the condition.
        EXPECT_EQ(Data().IsCharacterUnlocked(c.id, true), c.bought || c.boughtBefore) << c.what;
        // A purchase selects the new character; a refusal leaves the selection alone.
        EXPECT_EQ(Data().IsPaidCharacter(), c.bought) << c.what;
        EXPECT_EQ(Data().GetCurrentCharacterID(), c.bought ? c.id : 0) << c.what;
    }
}

TEST_F(CharacterShopTest, APurchaseIsSavedAtOnce) {
    Data().data.coins = 230;
    // 230 - 100 leaves 130. Nothing here asks for a save, so the purchase itself has to store
    // coins, ownership and selection.
    ASSERT_TRUE(Data().BuyCharacter(7));
    const GameInfo& saved = AfterRestart();
    EXPECT_EQ(saved.coins, 130);
    EXPECT_EQ(saved.unlockedFiguresPaid, (std::vector<int32_t>{7}));
    EXPECT_EQ(saved.currentSpecialFigureId, 7);
    EXPECT_TRUE(saved.paidCharacter);
}

TEST_F(CharacterShopTest, OnlyUnlockedCharactersCanBeSelectedAndFreeAndPaidNumbersDiffer) {
    LogCapture log;
    Data().SetCurrentCharacter(7, false);  // locked
    EXPECT_EQ(Data().GetCurrentCharacterID(), 0);
    EXPECT_EQ(log.Count("character 7 can't be selected"), 1) << log.Joined();

    // This unlocks only the free 7; the flag keeps it apart from the paid 7, which stays locked
    // until its own unlock.
    Data().UnlockNewCharacter(7, false);
    Data().SetCurrentCharacter(7, false);
    EXPECT_EQ(CurrentShapeName(), "shapes/character_7");
    Data().SetCurrentCharacter(7, true);  // paid 7 is not bought
    EXPECT_EQ(CurrentShapeName(), "shapes/character_7");
    EXPECT_FALSE(Data().IsPaidCharacter());

    Data().UnlockNewCharacter(7, true);
    Data().SetCurrentCharacter(7, true);
    EXPECT_EQ(CurrentShapeName(), "shapes/character_paid_7");
    EXPECT_TRUE(AfterRestart().paidCharacter);

    // No character is always there, even for a record that lost its list.
    Data().data.unlockedFigures.clear();
    // Paid 7 was selected until here, so number 0 with the paid flag off shows a real change of
    // selection.
    Data().SetCurrentCharacter(0, false);
    EXPECT_EQ(Data().GetCurrentCharacterID(), 0);
    EXPECT_FALSE(Data().IsPaidCharacter());
    EXPECT_EQ(Shapes::GetInstantce()->IsCharacterSelected(), false);
}

}  // namespace
