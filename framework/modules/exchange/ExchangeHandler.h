#pragma once

#include <deque>
#include <vector>

#include "framework/modules/exchange/IExchangeHandler.h"
#include "framework/modules/exchange/IExchangeModule.h"

namespace framework::modules::exchange {

class ExchangeHandler : public IExchangeHandler {
public:
    static constexpr const char* EXCHANGE_PROCESS_FULL = "default";
    static constexpr const char* EXCHANGE_PROCESS_NO_ADD_INVENTORY = "noAddInventory";

    ExchangeHandler() = default;
    explicit ExchangeHandler(std::string processId) : _processId(std::move(processId)) {}
    ~ExchangeHandler() override;

    const std::string& ProcessId() const override { return _processId; }
    void SetProcessId(std::string processId) { _processId = std::move(processId); }
    bool IsProcessing() const override { return _isProcessing; }
    // Appends the module to the chain.
    ExchangeHandler& AddModule(std::shared_ptr<IExchangeModule> module);
    // Starts at once when nothing runs, else waits behind the running request. Modules may report
    // inside their Process, so a whole chain can finish within this call.
    void Process(std::shared_ptr<Seller> seller, std::shared_ptr<Buyer> buyer,
                 ExchangeCustomParams customParams, ExchangeSuccess success, ExchangeFailed failed) override;

    const std::vector<std::shared_ptr<IExchangeModule>>& Modules() const { return _modules; }

private:
    struct ExchangeInfoCache {
        std::shared_ptr<Seller> seller;
        std::shared_ptr<Buyer> buyer;
        ExchangeCustomParams customParams;
        ExchangeSuccess exchangeSuccess;
        ExchangeFailed exchangeFailed;
    };

    void ProcessWithModule(const ExchangeValue& passingParams, const ExchangeCustomParams& customParams);
    void OnModuleProcessCompleted(const ExchangeValue& passingParams,
                                  const ExchangeCustomParams& customParams);
    void OnModuleProcessTerminated(bool isCompleted, int32_t errorCode, const std::string& message,
                                   const ExchangeValue& passingParams,
                                   const ExchangeCustomParams& customParams);
    void Unsubscribe();
    // The head has ended: it leaves the queue and the next request, if any, starts.
    void FinishHead();
    void Fail(int32_t errorCode, const std::string& message);

    std::string _processId;
    bool _isProcessing = false;
    std::vector<std::shared_ptr<IExchangeModule>> _modules;
    int32_t _currentProcessModuleIndex = 0;
    std::deque<ExchangeInfoCache> _exchangeRequestQueue;
    // The running module and its subscriptions.
    std::shared_ptr<IExchangeModule> _subscribed;
    int _completedToken = 0;
    int _terminatedToken = 0;
};

} // namespace framework::modules::exchange
