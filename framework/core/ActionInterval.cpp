/*
 * Adds up time only while executing; reaching the duration marks it finished and stops it.
 */
#include "framework/core/ActionInterval.h"

namespace framework::core {

void ActionInterval::Update(float dt) {
    if (!_isExecuting) {
        return;
    }
    _currentDuration += dt;
    if (_currentDuration >= duration) {
        _isFinish = true;
        _isExecuting = false;
    }
}

} // namespace framework::core
