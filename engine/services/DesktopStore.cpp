/*
 * Simulates a store whose waiting is done in Update: it counts down to initialisation, polls the
 * confirmation sheet and then counts down the payments. A purchase goes from InitiatePurchase to
 * UpdateDialog, which writes it in the ledger and queues a payment, and then to Deliver, which
 * strikes it off once the listener returns Complete. One sheet can be open at a time, marked by
 * confirming_. Listener calls go through Post and share a listener cell that the destructor
 * empties.
 */
#include "engine/services/DesktopStore.h"

#include "engine/app/MainThreadQueue.h"
#include "engine/core/Log.h"
#include "engine/overlay/Overlay.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/PurchaseDialogStandIn.h"

namespace stackora {

namespace {
// Frame times summed in floats fall a hair short of whole seconds.
constexpr float TIME_EPSILON = 1e-4f;
}  // namespace

// ledger_ reads the file name from setup_, not from the moved-from parameter; this relies on
// setup_ being declared before ledger_.
DesktopStore::DesktopStore(Setup setup, Scene& scene, Overlay& overlay, MainThreadQueue& mainThread)
    : setup_(std::move(setup)), scene_(scene), overlay_(overlay), mainThread_(mainThread), ledger_(setup_.ledgerFile) {}

DesktopStore::~DesktopStore() { *listener_ = nullptr; }

void DesktopStore::Post(std::function<void(IStoreListener&)> answer) {
    mainThread_.Post([listener = listener_, answer = std::move(answer)] {
        // Without a listener the answer is dropped, not kept for later. A purchase dropped this
        // way is not struck off the ledger.
        if (*listener) answer(**listener);
    });
}

void DesktopStore::Initialize(std::vector<ProductDefinition> products, IStoreListener* listener) {
    if (phase_ != Phase::NotStarted) return;
    // Kept because the catalogue is read only when the countdown ends, and the two are matched
    // then.
    asked_ = std::move(products);
    *listener_ = listener;
    phase_ = Phase::Initializing;
    initializeTimeLeft_ = INITIALIZE_SECONDS;
}

void DesktopStore::Update(float dt) {
    if (phase_ == Phase::Initializing) {
        initializeTimeLeft_ -= dt;
        if (initializeTimeLeft_ <= TIME_EPSILON) FinishInitializing();
    }
    // Runs before the payments loop, so a purchase confirmed on this frame already loses this
    // frame's time: with dt 0.1 its 0.5 s becomes 0.4 at once.
    UpdateDialog();
    // The index moves on only past an entry that stays; erasing one shifts the next into the same
    // place.
    for (size_t i = 0; i < payments_.size();) {
        payments_[i].timeLeft -= dt;
        if (payments_[i].timeLeft > TIME_EPSILON) {
            ++i;
            continue;
        }
        Deliver(payments_[i].purchase);
        payments_.erase(payments_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DesktopStore::FinishInitializing() {
    // Leaving Initializing keeps Update from coming back here, and InitiatePurchase then answers
    // PurchasingUnavailable.
    auto fail = [this](InitializationFailureReason reason) {
        phase_ = Phase::Unavailable;
        Post([reason](IStoreListener& l) { l.OnInitializeFailed(reason); });
    };
    if (setup_.mode == StoreMode::NeverInitializes) {
        Log::Info("store: there is no store on this device (--store none)");
        return fail(InitializationFailureReason::PurchasingUnavailable);
    }
    std::string error;
    std::vector<std::string> problems;
    catalogue_ = StoreCatalogue::Load(setup_.catalogueFile, error, problems);
    // Problems are logged whether or not the load succeeded, so a usable catalogue can still give
    // warnings.
    for (const std::string& problem : problems) Log::Warning("store: " + setup_.catalogueFile + ": " + problem);
    if (!catalogue_) {
        Log::Error("store: " + error + "; nothing is for sale");
        return fail(InitializationFailureReason::NoProductsAvailable);
    }
    locale_ = setup_.locale ? setup_.locale() : "";
    for (const ProductDefinition& definition : asked_) {
        const StoreCatalogue::Product* listed = catalogue_->Find(definition.id);
        // An unlisted product is left out altogether. One listed as unavailable is kept in
        // Products(), and InitiatePurchase refuses it.
        if (!listed) {
            Log::Info("store: " + definition.id + " is not sold here");
            continue;
        }
        std::string title = StoreCatalogue::Localised(listed->title, locale_);
        products_.push_back({definition.id, listed->available, StoreCatalogue::Localised(listed->price, locale_),
                             title.empty() ? definition.id : title});
    }
    if (products_.empty()) {
        Log::Error("store: none of the game's products is sold here");
        return fail(InitializationFailureReason::NoProductsAvailable);
    }
    phase_ = Phase::Ready;
    Log::Debug("store: ready with " + std::to_string(products_.size()) + " products");
    // The listener is given this store as controller and extensions, so the call is made only
    // while self_ still lives.
    Post([this, self = std::weak_ptr(self_)](IStoreListener& l) {
        if (self.lock()) l.OnInitialized(*this, *this);
    });
    // What was paid but never delivered comes first, as a store's queue hands it over.
    for (const StoreLedger::Purchase& purchase : ledger_.Unfinished()) {
        Log::Info("store: handing over purchase " + purchase.transactionId + " of " + purchase.productId +
                  ", not delivered before");
        // Deliver only posts, so the ledger entry is removed later and not during this loop.
        // OnInitialized was posted before these purchases.
        Deliver(purchase);
    }
}

const StoreProduct* DesktopStore::FindProduct(const std::string& id) const {
    // The pointer leads into products_, which is filled once during initialisation and not changed
    // afterwards.
    for (const StoreProduct& product : products_)
        if (product.id == id) return &product;
    return nullptr;
}

void DesktopStore::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
    // The product is copied into the answer, as the caller's reference may be gone by the time it
    // runs.
    Post([product, reason](IStoreListener& l) { l.OnPurchaseFailed(product, reason); });
}

void DesktopStore::InitiatePurchase(const StoreProduct& product) {
    if (phase_ != Phase::Ready) return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    if (confirming_) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
    // Looked up by identifier, so the sheet shows the store's own title and price whatever the
    // caller's copy holds.
    const StoreProduct* sold = FindProduct(product.id);
    if (!sold || !sold->availableToPurchase) return Fail(product, PurchaseFailureReason::ProductUnavailable);

    // Blocks further purchases until CloseDialog. A payment still counting down does not block, so
    // a second purchase can start meanwhile.
    confirming_ = *sold;
    PurchaseDialogStandIn::Texts texts{StoreCatalogue::Localised(catalogue_->confirm, locale_), sold->localizedTitle,
                                       sold->localizedPriceString, StoreCatalogue::Localised(catalogue_->buy, locale_),
                                       StoreCatalogue::Localised(catalogue_->cancel, locale_)};
    PurchaseDialogStandIn* dialog = PurchaseDialogStandIn::Create(scene_, setup_.halfHeight, texts);
    overlay_.Show(dialog->Object());
    dialog_ = dialog;
    Log::Debug("store: asking the player to confirm " + sold->id);
}

PurchaseDialogStandIn* DesktopStore::Dialog() const { return dialog_.Get(); }

void DesktopStore::UpdateDialog() {
    if (!confirming_) return;
    PurchaseDialogStandIn* dialog = dialog_.Get();
    // Taken away by someone else: as if the player had cancelled.
    PurchaseDialogStandIn::Choice choice = !dialog || dialog->Object().IsBeingDestroyed()
                                               ? PurchaseDialogStandIn::Choice::Cancel
                                               : dialog->TakeChoice();
    // The player has not chosen yet; the sheet is asked again on the next Update.
    if (choice == PurchaseDialogStandIn::Choice::None) return;
    // Copied first, because CloseDialog resets confirming_ and the product is still needed below.
    StoreProduct product = *confirming_;
    CloseDialog();
    if (choice == PurchaseDialogStandIn::Choice::Cancel) return Fail(product, PurchaseFailureReason::UserCancelled);
    // Declined before the ledger is touched, so there is nothing to hand over at the next start.
    if (setup_.mode == StoreMode::PurchasesFail) {
        Log::Info("store: the payment for " + product.id + " was declined (--store fail)");
        return Fail(product, PurchaseFailureReason::PaymentDeclined);
    }
    // Unrecorded, it is still delivered in this run; only a kill before that could lose it.
    StoreLedger::Purchase purchase = ledger_.Add(product.id).value_or(
        StoreLedger::Purchase{"desktop-unrecorded-" + std::to_string(++unrecorded_), product.id});
    // value_or builds its fallback even when Add succeeds, so the number counts payments: if only
    // the third can't be written down, it is named "desktop-unrecorded-3".
    Log::Debug("store: " + product.id + " paid, transaction " + purchase.transactionId);
    payments_.push_back({purchase, PAYMENT_SECONDS});
}

void DesktopStore::CloseDialog() {
    // The sheet may already be gone when it was taken away from outside; the state below is
    // cleared all the same.
    if (PurchaseDialogStandIn* dialog = dialog_.Get()) scene_.Destroy(&dialog->Object());
    dialog_.Reset();
    confirming_.reset();
}

void DesktopStore::Deliver(const StoreLedger::Purchase& purchase) {
    // One the store no longer sells still reaches the listener, under its identifier.
    StoreProduct product;
    product.id = purchase.productId;
    // Replaces the bare product with the full one, title and price included, when it is still
    // sold.
    if (const StoreProduct* sold = FindProduct(purchase.productId)) product = *sold;
    PurchaseEventArgs args{product, purchase.transactionId};
    Post([self = std::weak_ptr(self_), args](IStoreListener& l) {
        PurchaseProcessingResult result = l.ProcessPurchase(args);
        // Locked only after the call, since the listener may destroy the store while handling the
        // purchase. The entry then stays in the ledger.
        auto alive = self.lock();
        if (!alive) return;
        if (result == PurchaseProcessingResult::Complete) {
            (*alive)->ledger_.Remove(args.transactionId);
        } else {
            Log::Info("store: purchase " + args.transactionId + " of " + args.purchasedProduct.id +
                      " is left pending; it is handed over again at the next start");
        }
    });
}

}  // namespace stackora
