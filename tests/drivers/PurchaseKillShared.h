#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/os/File.h"
#include "framework/core/IProfileData.h"

// What the purchase kill driver and its test both need: the session record the driver saves,
// the names it uses, and the store's ledger, which stands for the store's own books (outside the
// app's data folder, untouched by the app's storage).
namespace purchase_kill {

constexpr const char* StoreId = "com.menagerie.gems";
constexpr const char* ProductId = "gem_pack";
constexpr const char* ItemId = "gem";
constexpr const char* PlayerInventory = "player";

// The player's login, as the game keeps its session: one record of the profile.
class DriverSession : public framework::core::IProfileData {
public:
    std::string token;
    void Reflect(engine::Visitor& visitor) override { visitor.Field("token", token); }
};
MENAGERIE_TYPE(DriverSession, "purchase_kill::DriverSession", framework::core::IProfileData)

// One transaction the store charged: finished once the app answered it complete.
struct Transaction {
    std::string id;
    std::string storeId;
    bool complete = false;
};

inline std::vector<Transaction> ReadLedger(const std::string& path) {
    std::vector<Transaction> ledger;
    auto text = engine::os::File::ReadText(path);
    if (!text) {
        return ledger;
    }
    std::istringstream lines(text.value);
    Transaction entry;
    std::string state;
    while (lines >> entry.id >> entry.storeId >> state) {
        entry.complete = state == "complete";
        ledger.push_back(entry);
    }
    return ledger;
}

inline bool WriteLedger(const std::string& path, const std::vector<Transaction>& ledger) {
    std::string text;
    for (const Transaction& entry : ledger) {
        text += entry.id + " " + entry.storeId + " " + (entry.complete ? "complete" : "charged") + "\n";
    }
    return engine::os::File::WriteAtomic(path, text);
}

} // namespace purchase_kill
