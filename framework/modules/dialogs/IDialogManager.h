#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Canvas.h"
#include "framework/modules/dialogs/DialogBase.h"
#include "framework/modules/dialogs/DialogCallbackHandler.h"

namespace framework::modules::dialogs {

// The typed dialog service: dialogs are shown, hidden and found by their class.
class IDialogManager {
public:
    virtual ~IDialogManager() = default;

    // The dialogs the manager created or preloaded, once each; a destroyed one reads as none.
    virtual const std::vector<engine::Ref<DialogBase>>& DialogStack() const = 0;
    virtual void Initialize() = 0;
    virtual void RegisterCanvas(const std::string& name, engine::ui::Canvas* canvas) = 0;
    // Never none: a show or hide that cannot happen answers a handler nothing will call.
    virtual std::shared_ptr<DialogCallbackHandler> Show(engine::Type type, const std::any& data,
                                                        bool forceCreate) = 0;
    virtual std::shared_ptr<DialogCallbackHandler> Hide(engine::Type type, const std::any& data,
                                                        bool isDispose) = 0;
    virtual DialogBase* Find(engine::Type type, bool includeInactive) = 0;

    template <class M>
    std::shared_ptr<DialogCallbackHandler> Show(const std::any& data = {}, bool forceCreate = false) {
        return Show(engine::Type::Of<M>(), data, forceCreate);
    }
    template <class M>
    std::shared_ptr<DialogCallbackHandler> Hide(const std::any& data = {}, bool isDispose = false) {
        return Hide(engine::Type::Of<M>(), data, isDispose);
    }
    template <class M> M* Find(bool includeInactive = false) {
        return dynamic_cast<M*>(Find(engine::Type::Of<M>(), includeInactive));
    }
};

MENAGERIE_INTERFACE(IDialogManager, "framework::modules::dialogs::IDialogManager")

} // namespace framework::modules::dialogs
