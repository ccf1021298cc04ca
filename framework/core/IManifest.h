#pragma once

#include <functional>
#include <memory>

#include "framework/core/IConfiguration.h"
#include "framework/core/IDataTable.h"

namespace framework::core {

// The registry of configurations (by type) and data tables. Look-ups go by the run-time class of
// each entry: an entry matches M when its class is M, derives from M or implements M. The first
// match in list order wins; none when nothing matches.
class IManifest {
public:
    virtual ~IManifest() = default;

    virtual void AddTable(std::shared_ptr<IDataTable> table) = 0;
    virtual void AddConfig(std::shared_ptr<IConfiguration> config) = 0;

    template <class M> std::shared_ptr<M> GetTable() {
        return std::dynamic_pointer_cast<M>(FindTable([](IDataTable& t) { return Is<M>(t); }));
    }
    template <class M> std::shared_ptr<M> GetConfig() {
        return std::dynamic_pointer_cast<M>(FindConfig([](IConfiguration& c) { return Is<M>(c); }));
    }
    // Removes every entry that is an M.
    template <class M> void DeleteTable() {
        RemoveTables([](IDataTable& t) { return Is<M>(t); });
    }
    template <class M> void DeleteConfig() {
        RemoveConfigs([](IConfiguration& c) { return Is<M>(c); });
    }

protected:
    template <class Entry> using Predicate = std::function<bool(Entry&)>;
    virtual std::shared_ptr<IDataTable> FindTable(const Predicate<IDataTable>& match) = 0;
    virtual std::shared_ptr<IConfiguration> FindConfig(const Predicate<IConfiguration>& match) = 0;
    virtual void RemoveTables(const Predicate<IDataTable>& match) = 0;
    virtual void RemoveConfigs(const Predicate<IConfiguration>& match) = 0;

private:
    template <class M, class E> static bool Is(E& entry) { return dynamic_cast<M*>(&entry) != nullptr; }
};

} // namespace framework::core
