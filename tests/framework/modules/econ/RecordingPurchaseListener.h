/*
 * Stands in for a game's purchase listener and stores what the service reports, in call order, for
 * a test to inspect. Successes and failures keep the shared product pointer, not a snapshot, so
 * later changes to a product show up here too. Restore results are not stored.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/modules/purchasing/IPurchaseListener.h"

namespace econ_testing {

// Notes every call of the purchase service; answers successes with `takes`.
class RecordingPurchaseListener : public framework::modules::purchasing::IPurchaseListener {
public:
    using PurchasedProduct = framework::modules::purchasing::PurchasedProduct;
    using Reason = framework::modules::purchasing::PurchaseFailedReason;

    struct Failure {
        std::shared_ptr<PurchasedProduct> product;
        Reason reason;
    };

    explicit RecordingPurchaseListener(bool takeSuccesses = true) : takes(takeSuccesses) {}

    void OnInitialized(const framework::modules::purchasing::PurchasedProductList& productMeta) override {
        catalogues.push_back(productMeta);
    }
    void OnInitializeFailed(framework::modules::purchasing::InitPurchaseResult result) override {
        initializeFailures.push_back(result);
    }
    bool OnPurchaseSuccess(const std::shared_ptr<PurchasedProduct>& purchasedProduct) override {
        successes.push_back(purchasedProduct);
        // Runs after the product is stored and before `takes` is read, so the hook can still
        // change the answer to this very call.
        if (onSuccess) {
            onSuccess(purchasedProduct);
        }
        // False leaves the purchase in the purchaser's pending list for other listeners; true lets
        // it be removed.
        return takes;
    }
    void OnPurchaseFailed(const std::shared_ptr<PurchasedProduct>& purchasedProduct, Reason reason) override {
        failures.push_back(Failure{purchasedProduct, reason});
    }
    void OnRestored(bool isSuccess) override {}

    bool takes;
    std::function<void(const std::shared_ptr<PurchasedProduct>&)> onSuccess;
    std::vector<framework::modules::purchasing::PurchasedProductList> catalogues;
    std::vector<framework::modules::purchasing::InitPurchaseResult> initializeFailures;
    std::vector<std::shared_ptr<PurchasedProduct>> successes;
    std::vector<Failure> failures;
};

} // namespace econ_testing
