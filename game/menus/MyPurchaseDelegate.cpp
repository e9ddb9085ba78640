/*
 * Sells the coin packs through the engine's store and turns delivered purchases into coins. Init
 * files a grant action under each pack's product id, then gives the store the product list and
 * this object as listener. The store's answer fills in the controller and the localized prices,
 * which BuyItem and GetProductPrice use. A delivery comes back through ProcessPurchase, which
 * finds its grant by product id alone, so it need not follow a BuyItem call.
 */
#include "game/menus/MyPurchaseDelegate.h"

#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/menus/CoinsPacks.h"
#include "game/menus/CoinsShopState.h"
#include "game/progression/GameData.h"

namespace stackora {

namespace {
IStore* EngineStore() { return Engine::HasCurrent() ? Engine::Current().GetServices().store.get() : nullptr; }
}  // namespace

MyPurchaseDelegate& MyPurchaseDelegate::GetInstance() {
    if (!g_instance) g_instance = std::make_unique<MyPurchaseDelegate>();
    return *g_instance;
}

// References from GetInstance dangle after this; the next GetInstance builds a new object, which
// needs its own Init.
void MyPurchaseDelegate::ResetInstance() { g_instance.reset(); }

MyPurchaseDelegate::MyPurchaseDelegate() {
    for (const CoinsPack& pack : CoinsPacks()) localizedPrices[pack.id] = pack.defaultPrice;
}

// Detaches from the store only if the running engine still has the one Init used; store_ is
// compared, not dereferenced, as its engine may be gone.
MyPurchaseDelegate::~MyPurchaseDelegate() {
    if (IStore* store = EngineStore(); store && store == store_) store->SetListener(nullptr);
}

void MyPurchaseDelegate::Init() {
    // A new engine's store: nothing of an earlier one is kept.
    storeController = nullptr;
    storeExtensionProvider = nullptr;
    // Grants are filed before Initialize, so a purchase delivered as soon as the store starts
    // already finds its action.
    for (const CoinsPack& pack : CoinsPacks()) {
        int coins = pack.coins;
        RegisterGrant(pack.id, [coins] { CoinsShopState::GrantPack(coins); });
    }
    store_ = EngineStore();
    if (!store_) {
        Log::Error("purchases: the engine has no store; the packs can't be bought");
        return;
    }
    std::vector<ProductDefinition> products;
    for (const CoinsPack& pack : CoinsPacks()) products.push_back({pack.id, ProductType::Consumable});
    store_->Initialize(std::move(products), this);
}

// The first action for an id stays: after Init, an on_success passed to BuyItem for a pack is
// dropped and GrantPack still runs, so coins aren't granted twice. Empty actions are refused
// because ProcessPurchase calls what it finds unchecked.
void MyPurchaseDelegate::RegisterGrant(const std::string& productId, Action grant) {
    if (grant) productToAction.try_emplace(productId, std::move(grant));
}

void MyPurchaseDelegate::BuyItem(const std::string& product_id_common, Action on_success) {
    if (!IsInitialized()) return;
    const StoreProduct* product = storeController->FindProduct(product_id_common);
    if (!product || !product->availableToPurchase) {
        Log::Info("purchases: " + product_id_common + " is not for sale now");
        return;
    }
    storeController->InitiatePurchase(*product);
    RegisterGrant(product_id_common, std::move(on_success));
}

std::string MyPurchaseDelegate::GetProductPrice(const std::string& product_id_common) const {
    auto it = localizedPrices.find(product_id_common);
    return it != localizedPrices.end() ? it->second : std::string();
}

// Keeps addresses, not copies: both objects must outlive their use here. Store prices replace the
// defaults set by the constructor.
void MyPurchaseDelegate::OnInitialized(IStoreController& controller, IStoreExtensions& extensions) {
    storeController = &controller;
    storeExtensionProvider = &extensions;
    for (const StoreProduct& product : controller.Products())
        localizedPrices[product.id] = product.localizedPriceString;
}

void MyPurchaseDelegate::OnInitializeFailed(InitializationFailureReason error) {
    Log::Info(std::string("purchases: the store did not start (") + ToString(error) +
              "); the packs can't be bought in this run");
}

PurchaseProcessingResult MyPurchaseDelegate::ProcessPurchase(const PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.id;
    auto grant = productToAction.find(id);
    if (grant == productToAction.end()) {
        // Acknowledging it would lose what the player paid for; the store keeps it.
        Log::Error("purchases: nothing grants " + id + " (transaction " + args.transactionId +
                   "); left pending with the store");
        return PurchaseProcessingResult::Pending;
    }
    GameData& data = GameData::GetInstance();
    // Without a transaction id a repeat can't be recognised, so such a purchase is granted each
    // time it arrives.
    if (!args.transactionId.empty() && data.IsPurchaseDelivered(args.transactionId)) {
        // Granted before, but the store never heard so (the program ended in between).
        Log::Info("purchases: transaction " + args.transactionId + " of " + id +
                  " was delivered before; acknowledged without granting it again");
        return PurchaseProcessingResult::Complete;
    }
    // Remembered first, so the grant's own save writes the transaction with the coins.
    data.RememberDeliveredPurchase(args.transactionId);
    grant->second();
    Log::Info("purchase delivered: " + id + " (transaction " + args.transactionId + ")");
    return PurchaseProcessingResult::Complete;
}

// The grant stays registered, so a later attempt at the same product can still be delivered.
void MyPurchaseDelegate::OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason failureReason) {
    Log::Info(std::string("purchase failed: ") + ToString(failureReason));
}

}  // namespace stackora
