#pragma once
// The store on the desktop, behaving as a platform's store does: it sells what its
// data file lists (StoreCatalogue) at the prices of the player's locale, and answers a
// short while after Initialize. A purchase shows the confirmation sheet on the overlay
// (PurchaseDialogStandIn); "buy" pays, and the purchase is written down (StoreLedger)
// and handed to the listener a moment later; "cancel" reports the player cancelled.
// A purchase the listener leaves pending, or one paid just before the program ended,
// is handed over again after the next initialisation. Modes (--store) run the other
// paths: no store at all, or every payment declined. Every answer reaches the listener
// on a later frame through the main-thread queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/EngineConfig.h"
#include "engine/scene/Ref.h"
#include "engine/services/Store.h"
#include "engine/services/StoreCatalogue.h"
#include "engine/services/StoreLedger.h"

namespace stackora {

class MainThreadQueue;
class Overlay;
class PurchaseDialogStandIn;
class Scene;

class DesktopStore : public IStore, public IStoreController, public IStoreExtensions {
public:
    static constexpr float INITIALIZE_SECONDS = 1;
    // From "buy" to the purchase reaching the listener.
    static constexpr float PAYMENT_SECONDS = 0.5f;

    struct Setup {
        StoreMode mode = StoreMode::Works;
        // The product file (StoreCatalogue); read at initialisation.
        std::string catalogueFile;
        // The record of purchases not yet delivered; ":memory:" for this run only.
        std::string ledgerFile = ":memory:";
        // The player's locale ("pt_BR", "ru"), asked at initialisation.
        std::function<std::string()> locale;
        // Half the screen's height in virtual units, for the sheet's layout.
        float halfHeight = 666.5f;
    };

    // Scene, overlay and queue must outlive the store (the engine owns them).
    DesktopStore(Setup setup, Scene& scene, Overlay& overlay, MainThreadQueue& mainThread);
    ~DesktopStore() override;

    void Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) override;
    void SetListener(IStoreListener* listener) override { *listener_ = listener; }
    void Update(float dt) override;

    const std::vector<StoreProduct>& Products() const override { return products_; }
    const StoreProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const StoreProduct& product) override;

    // The confirmation sheet while one shows; null otherwise.
    PurchaseDialogStandIn* Dialog() const;

private:
    enum class Phase { NotStarted, Initializing, Ready, Unavailable };
    struct Payment {
        StoreLedger::Purchase purchase;
        float timeLeft = 0;
    };

    void Post(std::function<void(IStoreListener&)> answer);
    void FinishInitializing();
    void Fail(const StoreProduct& product, PurchaseFailureReason reason);
    void UpdateDialog();
    void CloseDialog();
    // Hands a paid purchase to the listener on the next frame; strikes it off once delivered.
    void Deliver(const StoreLedger::Purchase& purchase);

    Setup setup_;
    Scene& scene_;
    Overlay& overlay_;
    MainThreadQueue& mainThread_;
    StoreLedger ledger_;
    // Shared with queued answers, which find the listener of the moment they run.
    std::shared_ptr<IStoreListener*> listener_ = std::make_shared<IStoreListener*>(nullptr);
    // Queued answers hold it weakly: they do nothing once the store is gone.
    std::shared_ptr<DesktopStore*> self_ = std::make_shared<DesktopStore*>(this);
    Phase phase_ = Phase::NotStarted;
    float initializeTimeLeft_ = 0;
    std::vector<ProductDefinition> asked_;
    std::optional<StoreCatalogue> catalogue_;
    std::string locale_;
    std::vector<StoreProduct> products_;
    std::optional<StoreProduct> confirming_;
    Ref<PurchaseDialogStandIn> dialog_;
    std::vector<Payment> payments_;
    // Names the purchases that could not be written down.
    int unrecorded_ = 0;
};

}  // namespace stackora
