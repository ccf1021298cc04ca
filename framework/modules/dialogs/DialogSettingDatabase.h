#pragma once

#include <memory>
#include <vector>

#include "engine/core/Type.h"
#include "framework/core/ScriptableDataTable.h"
#include "framework/modules/dialogs/DialogSetting.h"

namespace framework::modules::dialogs {

// The dialog table: one record per dialog class.
class DialogSettingDatabase : public core::ScriptableDataTable<DialogSetting> {
public:
    // Read by nothing; kept with the table.
    std::vector<std::shared_ptr<BaseDialogAnimation>> animations;

    // The first record, in table order, whose id is the class's full name in lower case (compared
    // exactly, so an id with capitals matches nothing); none when no record matches.
    std::shared_ptr<DialogSetting> GetDialogSetting(engine::Type type);
    template <class M> std::shared_ptr<DialogSetting> GetDialogSetting() {
        return GetDialogSetting(engine::Type::Of<M>());
    }

    void Reflect(engine::Visitor& visitor) override {
        core::ScriptableDataTable<DialogSetting>::Reflect(visitor);
        visitor.Field("animations", animations);
    }
};

MENAGERIE_TYPE(DialogSettingDatabase, "framework::modules::dialogs::DialogSettingDatabase",
               core::BaseScriptableDataTable)

} // namespace framework::modules::dialogs
