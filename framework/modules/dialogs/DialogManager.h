#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/PersistentSingleton.h"
#include "framework/modules/dialogs/DialogSettingDatabase.h"
#include "framework/modules/dialogs/IDialogManager.h"

namespace framework::modules::dialogs {

// Shows and hides dialogs by class: each is built once from its record's prefab under the canvas the
// record names, animated in and out by the record's animations, kept for the next show or disposed,
// and preloaded when a scene whose name the record lists loads. Its routines run on its own object,
// which survives scene loads, so a scene change does not cut a transition short.
class DialogManager : public core::PersistentSingleton<DialogManager>, public IDialogManager {
public:
    // The dialog table of the manifest, looked up on every use.
    std::shared_ptr<DialogSettingDatabase> Settings() const;

    const std::vector<engine::Ref<DialogBase>>& DialogStack() const override { return _dialogStack; }
    void Initialize() override;
    void RegisterCanvas(const std::string& name, engine::ui::Canvas* canvas) override;
    std::shared_ptr<DialogCallbackHandler> Show(engine::Type type, const std::any& data,
                                                bool forceCreate) override;
    std::shared_ptr<DialogCallbackHandler> Hide(engine::Type type, const std::any& data,
                                                bool isDispose) override;
    DialogBase* Find(engine::Type type, bool includeInactive) override;
    using IDialogManager::Find;
    using IDialogManager::Hide;
    using IDialogManager::Show;

    void CleanUp() override;

private:
    engine::Routine ShowRoutine(std::shared_ptr<BaseDialogAnimation> anim, engine::Ref<DialogBase> dialog,
                                std::shared_ptr<DialogCallbackHandler> handler, std::any data);
    engine::Routine HideRoutine(std::shared_ptr<BaseDialogAnimation> anim, engine::Ref<DialogBase> dialog,
                                std::shared_ptr<DialogCallbackHandler> handler, std::any data, bool dispose);
    // A new dialog from the record's prefab under its canvas; none (with an error) when either is missing.
    DialogBase* Create(const DialogSetting& setting);
    void PreloadView(const DialogSetting& setting);
    void AutoHide(DialogBase& dialog, const std::any& data, bool isDispose);
    void OnSceneLoaded(const std::string& scene);
    void OnSceneUnloaded(const std::string& scene);
    engine::Routine WaitCanvasRegistered(std::string scene);
    void Unsubscribe();
    void Forget(const DialogBase* dialog);

    engine::OrderedMap<std::string, engine::Ref<engine::ui::Canvas>> _canvases;
    std::vector<engine::Ref<DialogBase>> _dialogStack;
    std::optional<int> _loadedToken;
    std::optional<int> _unloadedToken;
};

MENAGERIE_TYPE(DialogManager, "framework::modules::dialogs::DialogManager", engine::Component, IDialogManager)

} // namespace framework::modules::dialogs
