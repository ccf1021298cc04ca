#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class AlertDialog;
class ConfirmDialog;
class TooltipDialog;
class LoadingNetwork;

// Builders of the popups and panels that every screen scene shares. Each is built inactive.
class PopupPrefabs {
public:
    static AlertDialog* BuildAlertDialog(engine::Transform* parent);
    static ConfirmDialog* BuildConfirmDialog(engine::Transform* parent);
    static TooltipDialog* BuildTooltipDialog(engine::Transform* parent);
    static LoadingNetwork* BuildLoadingNetwork(engine::Transform* parent);
};

} // namespace game::ui
