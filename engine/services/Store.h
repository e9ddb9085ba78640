#pragma once
// In-app purchases from the platform's store. The game names its products, the store
// answers with what it sells (each product's localised price and whether it can be
// bought now), and a purchase the player pays for is handed to the listener to be
// delivered. Answers come on a later frame through the engine's main-thread queue,
// never inside the call that asked, as a real store's do.
//
// A purchase stays unfinished until the listener says it is complete. One left
// pending (or paid just before the program ended) is handed over again after the next
// initialisation, so a paid purchase is never lost.

#include <string>
#include <vector>

namespace stackora {

// Coins and the like: bought again and again, used up at once.
enum class ProductType { Consumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the store sells it.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    // In the store's currency and format for the player's country, e.g. "$0.99", "89 ₽".
    std::string localizedPriceString;
    std::string localizedTitle;
};

struct PurchaseEventArgs {
    StoreProduct purchasedProduct;
    // The store's own identifier of this payment.
    std::string transactionId;
};

enum class PurchaseProcessingResult {
    Complete,  // delivered: the store consumes the purchase
    Pending,   // not delivered yet: the store hands it over again later
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The printable names, as the reasons are spelt above ("UserCancelled").
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

// What an initialised store offers; valid as long as the store that handed it out.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    // The products the store knows, in the order they were asked for.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    // Null when the store does not sell `id`; good until the store goes.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    // Starts the purchase: the store asks the player to confirm and pay; the outcome
    // reaches the listener's ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

// The store family's own extras (restoring purchases, receipts, ...); the game uses none.
class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IStoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    // A paid purchase to deliver; Pending keeps it with the store for a later try.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    // Starts initialisation (once; later calls are ignored). The listener is not
    // owned: it must outlive the store or be taken away with SetListener(nullptr)
    // before it dies; answers then go nowhere (and purchases stay unfinished).
    virtual void Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) = 0;
    virtual void SetListener(IStoreListener* listener) = 0;
    // Called by the engine once a frame, after the main-thread callbacks.
    virtual void Update(float /*dt*/) {}
};

}  // namespace stackora
