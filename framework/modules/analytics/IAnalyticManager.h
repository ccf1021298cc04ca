/*
 * Declares the registry through which callers log to the analytics back ends and look them up by
 * type. The templates turn a class into its type_index and forward to the virtual overloads.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/modules/analytics/IAnalyticNetwork.h"

namespace framework::modules::analytics {

// The registry of analytics back ends, at most one per runtime type.
class IAnalyticManager {
public:
    virtual ~IAnalyticManager() = default;
    virtual void Initialize(const std::vector<std::shared_ptr<IAnalyticNetwork>>& networks) = 0;
    virtual void InitializeAnalyticNetworks() = 0;
    virtual void RegisterAnalyticNetwork(std::shared_ptr<IAnalyticNetwork> analyticNetwork) = 0;
    virtual void RemoveAnalyticNetwork(std::type_index type) = 0;
    virtual std::shared_ptr<IAnalyticNetwork> GetAnalyticNetwork(std::type_index type) const = 0;
    // Default arguments come from the static type of the call, so an override has to repeat this
    // one to behave alike.
    virtual void LogScreen(const std::string& screenName, const AnalyticArguments& arguments = {}) = 0;
    virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticParameter>& paremeters) = 0;
    virtual void LogException(const std::string& exceptionDescription, bool isFatal,
                              const AnalyticArguments& arguments = {}) = 0;

    // The entry of exactly the type M.
    template <class M> void RemoveAnalyticNetwork() { RemoveAnalyticNetwork(typeid(M)); }
    // Asking for a base class or interface gives null, since the key is the exact class. An
    // override of the type_index overload hides this template, hence the using declarations in
    // AnalyticManager.
    template <class M> std::shared_ptr<M> GetAnalyticNetwork() const {
        return std::static_pointer_cast<M>(GetAnalyticNetwork(typeid(M)));
    }
};

} // namespace framework::modules::analytics
