#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ScriptableRecord.h"
#include "framework/modules/dialogs/BaseDialogAnimation.h"

namespace framework::modules::dialogs {

// One dialog class's record: its id is the class's full type name in lower case.
class DialogSetting : public core::ScriptableRecord {
public:
    std::string Id() const override { return id; }
    void SetId(const std::string& value) override { id = value; }

    std::string id;
    // The name the dialog's canvas was registered under.
    std::string canvasId = "mainCanvas";
    // The name of the prefab the dialog is built from; its root carries the dialog component.
    std::string templateName;
    std::shared_ptr<BaseDialogAnimation> showAnimation;
    std::shared_ptr<BaseDialogAnimation> hideAnimation;
    bool isPreload = false;
    std::vector<std::string> preloadSceneNames;
    bool keepInMemory = false;

    void Reflect(engine::Visitor& visitor) override {
        core::ScriptableRecord::Reflect(visitor);
        visitor.Field("id", id);
        visitor.Field("canvasId", canvasId);
        visitor.Field("template", templateName);
        visitor.Field("showAnimation", showAnimation);
        visitor.Field("hideAnimation", hideAnimation);
        visitor.Field("isPreload", isPreload);
        visitor.Field("preloadSceneNames", preloadSceneNames);
        visitor.Field("keepInMemory", keepInMemory);
    }
};

MENAGERIE_TYPE(DialogSetting, "framework::modules::dialogs::DialogSetting", core::ScriptableRecord)

} // namespace framework::modules::dialogs
