// The desktop's store as the game meets it: it answers a moment after Initialize with
// the products of its data file at the player's local prices, asks the player to
// confirm a purchase on the overlay, hands paid purchases over on a later frame, and
// keeps those not yet delivered for the next start. Taps reach the sheet as a finger
// would: injected touches through the overlay.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/AssetPaths.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/DesktopStore.h"
#include "engine/services/PurchaseDialogStandIn.h"
#include "engine/services/Services.h"
#include "prefs_test_support.h"

using namespace stackora;

namespace {

constexpr int SCREEN_W = 540, SCREEN_H = 960;
const std::string PACK_1 = "com.larkwind.starspack1";
const std::string PACK_3 = "com.larkwind.starspack3";

// Writes down each answer with the frame it arrived in; says Complete or Pending as told.
struct Journal : IStoreListener {
    explicit Journal(Engine& engine) : engine(engine) {}
    void Note(const std::string& what) { lines.push_back(std::to_string(engine.GetTime().frameCount) + " " + what); }
    void OnInitialized(IStoreController& c, IStoreExtensions&) override {
        controller = &c;
        Note("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        Note(std::string("initialize failed ") + ToString(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        Note("purchase " + args.purchasedProduct.id + " " + args.transactionId);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        Note("failed " + product.id + " " + ToString(reason));
    }
    // The answers without their frames.
    std::vector<std::string> Whats() {
        std::vector<std::string> whats;
        for (const std::string& line : lines) whats.push_back(line.substr(line.find(' ') + 1));
        lines.clear();
        return whats;
    }

    Engine& engine;
    IStoreController* controller = nullptr;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::vector<std::string> lines;
};

std::string ProductFile() { return AssetPaths(AssetPaths::BuiltInDirs()).Resolve(Services::STORE_PRODUCTS); }

class DesktopStoreTest : public ::testing::Test {
protected:
    // A new store over the engine's, as after a restart: the same ledger file, if any.
    DesktopStore& Start(StoreMode mode, const std::string& locale = "en_US", std::string catalogue = ProductFile()) {
        DesktopStore::Setup setup;
        setup.mode = mode;
        setup.catalogueFile = std::move(catalogue);
        setup.ledgerFile = ledger;
        setup.locale = [locale] { return locale; };
        setup.halfHeight = 500.0f * SCREEN_H / SCREEN_W;
        engine.GetServices().store.reset();
        auto made = std::make_unique<DesktopStore>(setup, engine.GetScene(), engine.GetOverlay(), engine.MainThread());
        store = made.get();
        engine.GetServices().store = std::move(made);
        journal.controller = nullptr;
        store->Initialize({{PACK_1}, {"com.larkwind.starspack2"}, {PACK_3}, {"com.larkwind.starspack4"}}, &journal);
        return *store;
    }
    void StartReady(StoreMode mode = StoreMode::Works) {
        Start(mode);
        Seconds(DesktopStore::INITIALIZE_SECONDS);
        Frames(1);
        ASSERT_EQ(journal.Whats(), std::vector<std::string>{"initialized"});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60, false);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // A tap at a point in virtual units; input pixels count from the bottom-left corner.
    void Tap(Vec2 units) {
        Vec2 pixels{(units.x + 500) * SCREEN_W / 1000, units.y * SCREEN_W / 1000 + SCREEN_H / 2.0f};
        engine.GetInput().InjectTouchDown(1, pixels);
        engine.GetInput().InjectTouchUp(1, pixels);
        Frames(1);
    }
    // Asks for `id` and taps "buy" (or "cancel") on the sheet.
    void Buy(const std::string& id, bool confirm = true) {
        ASSERT_NE(journal.controller, nullptr);
        const StoreProduct* product = journal.controller->FindProduct(id);
        ASSERT_NE(product, nullptr) << id;
        journal.controller->InitiatePurchase(*product);
        ASSERT_NE(store->Dialog(), nullptr);
        Tap(confirm ? store->Dialog()->BuyButtonPosition() : store->Dialog()->CancelButtonPosition());
    }
    std::string Price(const std::string& id) {
        const StoreProduct* product = journal.controller ? journal.controller->FindProduct(id) : nullptr;
        return product ? product->localizedPriceString : "(not sold)";
    }

    EngineConfig Config() {
        EngineConfig config;
        config.width = SCREEN_W;
        config.height = SCREEN_H;
        return config;
    }
    Engine engine{Config()};
    Journal journal{engine};
    std::string ledger = ":memory:";
    DesktopStore* store = nullptr;
};

TEST_F(DesktopStoreTest, ItAnswersAMomentLaterWithThePricesOfThePlayersCountry) {
    struct Case {
        const char* locale;
        const char* pack1;
        const char* pack3;
    };
    for (const Case& c : {Case{"en_US", "$0.99", "$4.99"}, Case{"en_GB", "£0.99", "£4.99"},
                          Case{"ru", "99 ₽", "449 ₽"}, Case{"ru_RU", "99 ₽", "449 ₽"},
                          Case{"pt_BR", "R$ 5,90", "R$ 27,90"}, Case{"pt_PT", "0,99 €", "4,99 €"},
                          Case{"ko", "$0.99", "$4.99"}, Case{"", "$0.99", "$4.99"}}) {
        SCOPED_TRACE(c.locale);
        Start(StoreMode::Works, c.locale);
        Seconds(DesktopStore::INITIALIZE_SECONDS - 0.1f);
        EXPECT_TRUE(journal.Whats().empty()) << "not yet";
        Seconds(0.1f);
        Frames(1);
        ASSERT_EQ(journal.Whats(), std::vector<std::string>{"initialized"});
        EXPECT_EQ(Price(PACK_1), c.pack1);
        EXPECT_EQ(Price(PACK_3), c.pack3);
        EXPECT_EQ(journal.controller->Products().size(), 4u);
        EXPECT_TRUE(journal.controller->Products()[0].availableToPurchase);
    }
}

TEST_F(DesktopStoreTest, AConfirmedPurchaseIsHandedOverAfterThePaymentAndACancelledOneFails) {
    StartReady();
    Buy(PACK_3);
    EXPECT_EQ(store->Dialog(), nullptr) << "the sheet closes on buy";
    EXPECT_FALSE(engine.GetOverlay().IsShowing());
    Seconds(DesktopStore::PAYMENT_SECONDS);
    Frames(1);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"purchase " + PACK_3 + " desktop-1"});

    Buy(PACK_1, false);
    Frames(1);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"failed " + PACK_1 + " UserCancelled"});
    Seconds(2);
    EXPECT_TRUE(journal.Whats().empty()) << "nothing is paid";
}

TEST_F(DesktopStoreTest, TheSheetShowsTheProductInThePlayersLanguageAndAPurchaseWaitsForIt) {
    Start(StoreMode::Works, "ru");
    Seconds(DesktopStore::INITIALIZE_SECONDS + 0.1f);
    journal.Whats();
    journal.controller->InitiatePurchase(*journal.controller->FindProduct(PACK_3));
    PurchaseDialogStandIn* dialog = store->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(engine.GetOverlay().IsShowing());
    std::vector<std::string> texts;
    std::vector<TextLabel*> labels;
    dialog->Object().GetComponentsInChildren(labels, false);
    for (TextLabel* label : labels) texts.push_back(label->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"Подтвердите покупку", "1800 звёзд", "449 ₽", "Купить", "Отмена"}));

    // A second purchase while the first waits for the player is refused; the sheet stays.
    journal.controller->InitiatePurchase(*journal.controller->FindProduct(PACK_1));
    Frames(1);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"failed " + PACK_1 + " ExistingPurchasePending"});
    EXPECT_EQ(store->Dialog(), dialog);
    // A tap beside the buttons is no choice.
    Tap({0, 0});
    Seconds(1);
    EXPECT_EQ(store->Dialog(), dialog);
    EXPECT_TRUE(journal.Whats().empty());
}

// A purchase left pending, or paid just before the program ended, is handed over again
// after the next initialisation (before the player can touch anything) until it is
// delivered; a delivered one never comes back.
TEST_F(DesktopStoreTest, PurchasesNotYetDeliveredComeBackAtTheNextStart) {
    prefs_test::TempDir dir;
    ledger = dir.File(Services::STORE_FILE);
    StartReady();
    journal.answer = PurchaseProcessingResult::Pending;
    Buy(PACK_3);
    Seconds(DesktopStore::PAYMENT_SECONDS + 0.1f);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"purchase " + PACK_3 + " desktop-1"});
    Buy(PACK_1);  // paid, and the program ends before it is handed over
    Start(StoreMode::Works);
    Frames(1);
    EXPECT_TRUE(journal.Whats().empty()) << "not before the store is ready";

    journal.answer = PurchaseProcessingResult::Complete;
    Seconds(DesktopStore::INITIALIZE_SECONDS);
    Frames(1);
    EXPECT_EQ(journal.Whats(), (std::vector<std::string>{"initialized", "purchase " + PACK_3 + " desktop-1",
                                                         "purchase " + PACK_1 + " desktop-2"}));
    Buy(PACK_1);
    Seconds(DesktopStore::PAYMENT_SECONDS + 0.1f);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"purchase " + PACK_1 + " desktop-3"}) << "a name of its own";

    Start(StoreMode::Works);
    Seconds(DesktopStore::INITIALIZE_SECONDS + 0.5f);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"initialized"});
}

TEST_F(DesktopStoreTest, WithoutAStoreNothingStartsAndWithFailingPaymentsNothingIsPaid) {
    {
        LogCapture log;
        Start(StoreMode::NeverInitializes);
        Seconds(DesktopStore::INITIALIZE_SECONDS + 0.1f);
        EXPECT_EQ(journal.Whats(), std::vector<std::string>{"initialize failed PurchasingUnavailable"});
        EXPECT_TRUE(log.Contains("store: there is no store on this device (--store none)"));
        StoreProduct unknown;
        unknown.id = PACK_1;
        store->InitiatePurchase(unknown);
        Frames(1);
        EXPECT_EQ(journal.Whats(), std::vector<std::string>{"failed " + PACK_1 + " PurchasingUnavailable"});
    }
    StartReady(StoreMode::PurchasesFail);
    EXPECT_EQ(Price(PACK_1), "$0.99") << "the prices are there";
    Buy(PACK_1);
    Seconds(DesktopStore::PAYMENT_SECONDS + 0.1f);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"failed " + PACK_1 + " PaymentDeclined"});
}

// Bad product files: a clear line, and the store does what it still can.
TEST_F(DesktopStoreTest, AProductFileWithFaultsSellsWhatItCanAndSaysWhatIsWrong) {
    prefs_test::TempDir dir;
    struct Case {
        std::string text;
        std::vector<std::string> heard;
        std::vector<std::string> lines;
    };
    const std::string id = "\"id\": \"" + PACK_1 + "\"";
    const std::vector<Case> cases = {
        {"not json", {"initialize failed NoProductsAvailable"}, {"not a JSON object; nothing is for sale"}},
        {"{ \"items\": [] }", {"initialize failed NoProductsAvailable"}, {"no \"products\" list"}},
        {"{ \"products\": [ { \"price\": { \"en\": \"$1\" } } ] }",
         {"initialize failed NoProductsAvailable"},
         {"product 1: no \"id\"", "store: none of the game's products is sold here"}},
        {("{ \"products\": [ { " + id + " }, { \"id\": \"" + PACK_3 +
          "\", \"available\": \"yes\", \"price\": { \"en\": \"$5\" } } ] }"),
         {"initialized"},
         {"product 1 (" + PACK_1 + "): no \"price\"", "product 2 (" + PACK_3 + "): \"available\" is not true or false",
          "store: " + PACK_1 + " is not sold here"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(dir.File("products.json")) << c.text;
        LogCapture log;
        Start(StoreMode::Works, "en_US", dir.File("products.json"));
        Seconds(DesktopStore::INITIALIZE_SECONDS + 0.1f);
        EXPECT_EQ(journal.Whats(), c.heard);
        for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.Joined();
    }
    // What is listed but not for sale is refused at once, without a sheet.
    journal.controller->InitiatePurchase(*journal.controller->FindProduct(PACK_3));
    EXPECT_EQ(store->Dialog(), nullptr);
    Frames(1);
    EXPECT_EQ(journal.Whats(), std::vector<std::string>{"failed " + PACK_3 + " ProductUnavailable"});
}

}  // namespace
