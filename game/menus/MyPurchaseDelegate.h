#pragma once
// The game's one facade over the store: it names the four coin packs at start-up,
// keeps the price text to show for each, starts purchases and delivers each paid
// purchase by running the grant registered for its product.
//
// Grants are kept by product identifier for the whole run, the first registered for a
// product serving all its purchases. The packs' grants are registered when the
// facade starts, before the store can hand anything over, so a purchase paid in an
// earlier run and handed over again now is granted too. A purchase of a product with
// no grant at all is left pending with the store rather than acknowledged with
// nothing given. Each transaction is granted once: one the store hands over again
// (granted and saved, but the program ended before the store struck it off) is
// acknowledged without a second grant.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/services/Store.h"

namespace stackora {

class MyPurchaseDelegate : public IStoreListener {
public:
    using Action = std::function<void()>;

    // Created on first use; lives until ResetInstance or the end of the program.
    static MyPurchaseDelegate& GetInstance();
    // Forgets the instance (tests start from a fresh one).
    static void ResetInstance();

    // Fills the default price texts.
    MyPurchaseDelegate();
    ~MyPurchaseDelegate() override;
    MyPurchaseDelegate(const MyPurchaseDelegate&) = delete;
    MyPurchaseDelegate& operator=(const MyPurchaseDelegate&) = delete;

    // Registers the packs' grants and starts the engine's store; the outcome arrives
    // later. Called once per engine, by the state manager at start-up.
    void Init();
    bool IsInitialized() const { return storeController && storeExtensionProvider; }
    // Starts a purchase, and registers `on_success` as the product's grant unless one is
    // registered already. Does nothing while the store is not ready or does not sell it.
    void BuyItem(const std::string& product_id_common, Action on_success);
    std::string GetProductPrice(const std::string& product_id_common) const;
    // The grant to run for every purchase of `productId` in this run; a product keeps the
    // first grant registered for it. Grants save what they give at once, in the saved
    // game data: that save also records the purchase's transaction as granted.
    void RegisterGrant(const std::string& productId, Action grant);

    void OnInitialized(IStoreController& controller, IStoreExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailureReason error) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) override;

    // The store's handles, set once it is ready; they belong to the engine's store.
    IStoreController* storeController = nullptr;
    IStoreExtensions* storeExtensionProvider = nullptr;
    std::map<std::string, std::string> localizedPrices;
    std::map<std::string, Action> productToAction;

private:
    // The store this listens to (the engine's), to leave it on destruction.
    IStore* store_ = nullptr;

    static inline std::unique_ptr<MyPurchaseDelegate> g_instance;
};

}  // namespace stackora
