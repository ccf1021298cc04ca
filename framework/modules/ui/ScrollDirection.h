/*
 * Names the two scroll axes, with their numeric values fixed at 0 and 1.
 */
#pragma once

namespace framework::modules::ui {

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

} // namespace framework::modules::ui
