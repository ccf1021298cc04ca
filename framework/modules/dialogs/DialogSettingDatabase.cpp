/*
 * Finds a dialog class's record by lowering its full type name and scanning the table, so a class
 * game::ShopDialog needs the id "game::shopdialog".
 */
#include "framework/modules/dialogs/DialogSettingDatabase.h"

#include <algorithm>
#include <cctype>

namespace framework::modules::dialogs {

std::shared_ptr<DialogSetting> DialogSettingDatabase::GetDialogSetting(engine::Type type) {
    if (!type) {
        return nullptr;
    }
    std::string key = type.FullName();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (auto& [recordId, record] : _records) {
        if (record && record->Id() == key) {
            return record;
        }
    }
    return nullptr;
}

} // namespace framework::modules::dialogs
