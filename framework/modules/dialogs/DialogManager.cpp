/*
 * Runs the life of each dialog from prefab to disposal. Show finds or builds a dialog, puts it on
 * the stack and starts a routine that animates it in; Hide stops that routine and starts the
 * opposite one, which deactivates the dialog and may destroy it. Both routines hold the dialog by
 * ref and test it after each wait, since it can be destroyed meanwhile. IsDisposing is the state
 * they share: Hide sets it, Show clears it to keep the dialog. Scene events empty the canvases and
 * the stack and start preloading.
 */
#include "framework/modules/dialogs/DialogManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetDatabase.h"
#include "framework/core/IManifest.h"
#include "framework/core/ServiceLocator.h"

namespace framework::modules::dialogs {

namespace {

// Each transition plays its own clone, because an animation can hold running state, as
// FadeAndScale does with its sequence. With a shared asset, stopping one dialog's animation would
// stop another's.
std::shared_ptr<BaseDialogAnimation> FreshCopy(const std::shared_ptr<BaseDialogAnimation>& asset) {
    return asset ? engine::data::AssetDatabase::Shared().Clone(asset) : nullptr;
}

} // namespace

std::shared_ptr<DialogSettingDatabase> DialogManager::Settings() const {
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    return manifest ? manifest->GetTable<DialogSettingDatabase>() : nullptr;
}

void DialogManager::Initialize() {
    // The token doubles as a subscribed flag, so calling Initialize again does not make a handler
    // run twice for one scene event.
    if (!_unloadedToken) {
        _unloadedToken = engine::SceneManager::SceneUnloaded().Subscribe(
            [this](const std::string& scene) { OnSceneUnloaded(scene); });
    }
    if (!_loadedToken) {
        _loadedToken = engine::SceneManager::SceneLoaded().Subscribe(
            [this](const std::string& scene) { OnSceneLoaded(scene); });
    }
}

void DialogManager::CleanUp() {
    core::PersistentSingleton<DialogManager>::CleanUp();
    Unsubscribe();
}

// The subscribed lambdas capture this, so they must be gone before the manager is. Resetting the
// tokens lets a later Initialize subscribe again.
void DialogManager::Unsubscribe() {
    if (_unloadedToken) {
        engine::SceneManager::SceneUnloaded().Unsubscribe(*_unloadedToken);
        _unloadedToken.reset();
    }
    if (_loadedToken) {
        engine::SceneManager::SceneLoaded().Unsubscribe(*_loadedToken);
        _loadedToken.reset();
    }
}

// A second canvas under the same name replaces the first; dialogs already built stay where they
// are.
void DialogManager::RegisterCanvas(const std::string& name, engine::ui::Canvas* canvas) {
    _canvases[name] = canvas;
}

// Returns the earliest match in stack order. The class must be exactly the one asked for, so a
// derived dialog does not match its base, and refs to destroyed dialogs are passed over.
DialogBase* DialogManager::Find(engine::Type type, bool includeInactive) {
    for (const auto& entry : _dialogStack) {
        DialogBase* dialog = entry.Get();
        if (!dialog || engine::Type::FromObject(*dialog) != type) {
            continue;
        }
        // Without includeInactive, a dialog already on its way to disposal counts as gone, so a
        // second Hide cannot restart its transition.
        if (includeInactive || (dialog->GetGameObject()->ActiveInHierarchy() && !dialog->IsDisposing)) {
            return dialog;
        }
    }
    return nullptr;
}

DialogBase* DialogManager::Create(const DialogSetting& setting) {
    auto* canvasRef = _canvases.TryGet(setting.canvasId);
    engine::ui::Canvas* canvas = canvasRef ? canvasRef->Get() : nullptr;
    if (!canvas) {
        engine::Log::Error("[Dialog] No canvas is registered under \"" + setting.canvasId + "\" for dialog " +
                           setting.id);
        return nullptr;
    }
    const engine::Prefab* prefab = engine::Prefab::Find(setting.templateName);
    if (!prefab) {
        engine::Log::Error("[Dialog] The template \"" + setting.templateName + "\" of dialog " + setting.id +
                           " is not a registered prefab");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*prefab, canvas->GetTransform());
    auto* dialog = object ? object->GetComponent<DialogBase>() : nullptr;
    if (!dialog) {
        engine::Log::Error("[Dialog] The template \"" + setting.templateName + "\" carries no dialog");
        // The prefab has already been instantiated here, so the object is removed rather than left
        // under the canvas.
        if (object) {
            engine::Destroy(object);
        }
        return nullptr;
    }
    return dialog;
}

std::shared_ptr<DialogCallbackHandler> DialogManager::Show(engine::Type type, const std::any& data,
                                                           bool forceCreate) {
    auto settings = Settings();
    std::shared_ptr<DialogSetting> setting = settings ? settings->GetDialogSetting(type) : nullptr;
    // Inactive and disposing dialogs are accepted too: this is how a preloaded or kept dialog is
    // reused and a running hide is turned back.
    DialogBase* dialog = forceCreate ? nullptr : Find(type, true);
    if (!dialog) {
        if (!setting) {
            engine::Log::Error("[Dialog] No dialog record for " +
                               (type ? type.FullName() : std::string("?")));
            return std::make_shared<DialogCallbackHandler>();
        }
        dialog = Create(*setting);
        if (!dialog) {
            return std::make_shared<DialogCallbackHandler>();
        }
        // A dialog of another class could never be found under the requested type, so later shows
        // would build one copy after another.
        if (engine::Type::FromObject(*dialog) != type) {
            engine::Log::Error("[Dialog] The template \"" + setting->templateName + "\" is not a " +
                               type.FullName());
            engine::Destroy(dialog->GetGameObject());
            return std::make_shared<DialogCallbackHandler>();
        }
    }

    dialog->GetGameObject()->SetActive(true);
    dialog->GetTransform()->SetAsLastSibling();
    auto handler = std::make_shared<DialogCallbackHandler>();
    dialog->callback = handler;
    if (dialog->HideAnimation) {
        dialog->HideAnimation->Stop();
    }
    // A hide stopped here reaches neither TransitionOutCompleted nor its handler's onHide.
    if (dialog->HideRoutine) {
        StopRoutine(dialog->HideRoutine);
    }
    // The hide that was cut short no longer disposes of the dialog; otherwise it could never be found
    // to be hidden again.
    dialog->IsDisposing = false;
    // A dialog that already exists can be shown without a record; it then appears with no
    // animation.
    dialog->ShowAnimation = setting ? FreshCopy(setting->showAnimation) : nullptr;
    dialog->ShowRoutine = StartRoutine(ShowRoutine(dialog->ShowAnimation, dialog, handler, data));
    dialog->RequestHide = [this](DialogBase& target, const std::any& hideData, bool isDispose) {
        AutoHide(target, hideData, isDispose);
    };
    dialog->Setup(data);
    engine::Ref<DialogBase> ref(dialog);
    // A reused dialog is already on the stack and keeps its place, so each dialog is listed once.
    if (std::find(_dialogStack.begin(), _dialogStack.end(), ref) == _dialogStack.end()) {
        _dialogStack.push_back(ref);
    }
    return handler;
}

engine::Routine DialogManager::ShowRoutine(std::shared_ptr<BaseDialogAnimation> anim,
                                           engine::Ref<DialogBase> dialog,
                                           std::shared_ptr<DialogCallbackHandler> handler, std::any data) {
    if (anim && dialog) {
        anim->Setup(*dialog, true);
    }
    // The wait lets Show finish Setup and lets its caller attach onShow to the returned handler.
    // Even without an animation the callback comes no sooner than the next frame.
    co_await engine::NextFrame();
    if (!dialog) {
        co_return;
    }
    dialog->BeginTransitionIn();
    if (anim) {
        co_await anim->PlayShow(dialog);
    }
    // The dialog may have been destroyed while its animation played; onShow is then not called.
    if (!dialog) {
        co_return;
    }
    dialog->TransitionInCompleted();
    if (handler && handler->onShow) {
        handler->onShow(data);
    }
}

std::shared_ptr<DialogCallbackHandler> DialogManager::Hide(engine::Type type, const std::any& data,
                                                           bool isDispose) {
    auto settings = Settings();
    std::shared_ptr<DialogSetting> setting = settings ? settings->GetDialogSetting(type) : nullptr;
    DialogBase* dialog = Find(type, false);
    if (!dialog) {
        engine::Log::Error("Can't find Dialog of Type " + (type ? type.ShortName() : std::string("?")));
        return std::make_shared<DialogCallbackHandler>();
    }
    // A show still in progress is abandoned: its TransitionInCompleted and onShow do not run.
    if (dialog->ShowRoutine) {
        StopRoutine(dialog->ShowRoutine);
    }
    if (dialog->ShowAnimation) {
        dialog->ShowAnimation->Stop();
    }
    dialog->HideAnimation = setting ? FreshCopy(setting->hideAnimation) : nullptr;
    // The record's keepInMemory overrides the caller: with isDispose true and keepInMemory true,
    // dispose is false and the dialog stays inactive on the stack for the next Show. Without a
    // record, isDispose alone decides.
    bool dispose = isDispose && !(setting && setting->keepInMemory);
    dialog->IsDisposing = dispose;
    if (!dialog->callback) { // shown by other means than Show: answer a handler all the same
        dialog->callback = std::make_shared<DialogCallbackHandler>();
    }
    dialog->HideRoutine =
        StartRoutine(HideRoutine(dialog->HideAnimation, dialog, dialog->callback, data, dispose));
    return dialog->callback;
}

engine::Routine DialogManager::HideRoutine(std::shared_ptr<BaseDialogAnimation> anim,
                                           engine::Ref<DialogBase> dialog,
                                           std::shared_ptr<DialogCallbackHandler> handler, std::any data,
                                           bool dispose) {
    if (anim && dialog) {
        anim->Setup(*dialog, false);
    }
    // As in ShowRoutine, this gives the caller of Hide time to attach onHide.
    co_await engine::NextFrame();
    if (!dialog) {
        co_return;
    }
    dialog->BeginTransitionOut();
    if (anim) {
        co_await anim->PlayHide(dialog);
    }
    if (!dialog) {
        co_return;
    }
    dialog->TransitionOutCompleted();
    // Deactivation comes before onHide. In the other order, a dialog shown again from inside the
    // callback would be switched off straight afterwards.
    dialog->GetGameObject()->SetActive(false);
    if (handler && handler->onHide) {
        handler->onHide(data);
    }
    // A show from inside onHide takes the dialog back, and it must then stay.
    if (!dialog || !dialog->IsDisposing) {
        co_return;
    }
    dialog->IsDisposing = false;
    if (dispose) {
        // The entry is matched by pointer, so it has to leave the stack while the dialog still
        // exists.
        Forget(dialog.Get());
        engine::Destroy(dialog->GetGameObject());
    }
}

void DialogManager::Forget(const DialogBase* dialog) {
    auto it = std::find_if(_dialogStack.begin(), _dialogStack.end(),
                           [dialog](const engine::Ref<DialogBase>& entry) { return entry.Get() == dialog; });
    if (it != _dialogStack.end()) {
        _dialogStack.erase(it);
    }
}

void DialogManager::AutoHide(DialogBase& dialog, const std::any& data, bool isDispose) {
    Hide(engine::Type::FromObject(dialog), data, isDispose);
}

void DialogManager::OnSceneLoaded(const std::string& scene) {
    StartRoutine(WaitCanvasRegistered(scene));
}

void DialogManager::OnSceneUnloaded(const std::string&) {
    // The empty map is also what makes WaitCanvasRegistered wait until a canvas registers again.
    _canvases.clear();
    _dialogStack.clear();
}

// The dialog is built but neither filled nor given a RequestHide; its first Show does both,
// finding it on the stack although it is inactive.
void DialogManager::PreloadView(const DialogSetting& setting) {
    DialogBase* dialog = Create(setting);
    if (!dialog) {
        return;
    }
    dialog->GetGameObject()->SetActive(false);
    _dialogStack.emplace_back(dialog);
}

engine::Routine DialogManager::WaitCanvasRegistered(std::string scene) {
    // Any one canvas ends the wait. A record naming a canvas that is still unregistered at its
    // turn gets Create's error and is not preloaded.
    while (_canvases.empty()) {
        co_await engine::EndOfFrame();
    }
    auto settings = Settings();
    if (!settings) {
        co_return;
    }
    for (const auto& record : settings->GetAllRecords()) {
        // Another scene took over while this one waited: its own load preloads what it needs.
        if (engine::SceneManager::ActiveSceneName() != scene) {
            co_return;
        }
        auto setting = std::dynamic_pointer_cast<DialogSetting>(record);
        if (!setting || !setting->isPreload) {
            continue;
        }
        const auto& names = setting->preloadSceneNames;
        if (std::find(names.begin(), names.end(), scene) == names.end()) {
            continue;
        }
        PreloadView(*setting);
        // Building at most one dialog per frame spreads the cost of instantiation.
        co_await engine::NextFrame();
    }
}

} // namespace framework::modules::dialogs
