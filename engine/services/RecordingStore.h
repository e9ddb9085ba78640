#pragma once
// A store for tests: it records what the game asked and plays the store's part only
// when the test says so, by calling the registered listener itself (as the store's
// answers would on a later frame). It is its own controller, selling `products`.

#include <string>
#include <vector>

#include "engine/services/Store.h"

namespace stackora {

class RecordingStore : public IStore, public IStoreController, public IStoreExtensions {
public:
    void Initialize(std::vector<ProductDefinition> asked, IStoreListener* l) override {
        ++initializeCount;
        definitions = std::move(asked);
        listener = l;
    }
    void SetListener(IStoreListener* l) override { listener = l; }

    const std::vector<StoreProduct>& Products() const override { return products; }
    const StoreProduct* FindProduct(const std::string& id) const override {
        for (const StoreProduct& product : products)
            if (product.id == id) return &product;
        return nullptr;
    }
    void InitiatePurchase(const StoreProduct& product) override { initiated.push_back(product.id); }

    // The store's answers.
    void AnswerInitialized() { listener->OnInitialized(*this, *this); }
    void AnswerInitializeFailed(InitializationFailureReason reason) { listener->OnInitializeFailed(reason); }
    PurchaseProcessingResult Deliver(const std::string& productId, const std::string& transactionId = "t1") {
        return listener->ProcessPurchase({Product(productId), transactionId});
    }
    void FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
        listener->OnPurchaseFailed(Product(productId), reason);
    }
    // The product sold under `id`, or one known only by its identifier.
    StoreProduct Product(const std::string& id) const {
        if (const StoreProduct* sold = FindProduct(id)) return *sold;
        StoreProduct unknown;
        unknown.id = id;
        return unknown;
    }

    std::vector<StoreProduct> products;
    std::vector<ProductDefinition> definitions;
    IStoreListener* listener = nullptr;
    int initializeCount = 0;
    std::vector<std::string> initiated;
};

}  // namespace stackora
