/*
 * Offers the canvas on its own object to dialogs under a chosen name, which a dialog record's
 * canvasId must match exactly. Registration happens once, on waking, so a canvasName changed later
 * has no effect on the manager.
 */
#include "framework/modules/dialogs/DialogCanvasAlias.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/modules/dialogs/DialogManager.h"

namespace framework::modules::dialogs {

void DialogCanvasAlias::Awake() {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (!canvas) {
        engine::Log::Warning("[Dialog] The canvas alias \"" + canvasName +
                             "\" sits on an object without a canvas");
        return;
    }
    if (auto* manager = DialogManager::Instance()) {
        manager->RegisterCanvas(canvasName, canvas);
    }
}

void DialogCanvasAlias::Reflect(engine::Visitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("canvasName", canvasName);
}

} // namespace framework::modules::dialogs
