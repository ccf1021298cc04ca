#pragma once

#include <string>

#include "engine/core/Component.h"

namespace framework::modules::dialogs {

// Put on a canvas: registers it with the dialog manager under its name when it wakes.
class DialogCanvasAlias : public engine::Component {
public:
    std::string canvasName = "mainCanvas";

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(DialogCanvasAlias, "framework::modules::dialogs::DialogCanvasAlias", engine::Component)

} // namespace framework::modules::dialogs
