/*
 * Builds a list of action groups and plays them in order. Two indexes do the work:
 * _currentSeqIndex marks the group being built, _currentExeSeqIndex the group being run. Execute
 * starts the current group, and each Update drives it and moves on by at most one group.
 */
#include "framework/core/ActionSequence.h"

#include <algorithm>

#include "framework/core/ActionCallback.h"
#include "framework/core/ActionInterval.h"

namespace framework::core {

// Append A, Join B, Append C gives {A} and {B, C}: Join opens the second group but leaves the
// index on it, so C lands there too. A null action is ignored.
void ActionSequence::AddToGroup(std::shared_ptr<IAction> action, bool advance) {
    if (_isExecuting || !action) {
        return;
    }
    size_t index = static_cast<size_t>(std::max(_currentSeqIndex, 0));
    if (index >= _sequences.size()) {
        _sequences.emplace_back();
        index = _sequences.size() - 1;
    }
    _sequences[index].push_back(std::move(action));
    if (advance) {
        ++_currentSeqIndex;
    }
}

ActionSequence& ActionSequence::Append(std::shared_ptr<IAction> action) {
    AddToGroup(std::move(action), true);
    return *this;
}

ActionSequence& ActionSequence::Join(std::shared_ptr<IAction> action) {
    AddToGroup(std::move(action), false);
    return *this;
}

ActionSequence& ActionSequence::Insert(int index, std::shared_ptr<IAction> action) {
    if (_isExecuting || index < 0 || !action) {
        return *this;
    }
    // With a build index of 2, inserting at 5 is a plain Append, so no empty groups arise in
    // between.
    if (index >= _currentSeqIndex) {
        return Append(std::move(action));
    }
    _sequences.insert(_sequences.begin() + std::min<size_t>(index, _sequences.size()),
                      Group{std::move(action)});
    return *this;
}

// The callback must set IsFinish, at once or later, or the sequence stays on this group.
ActionSequence& ActionSequence::AppendCallback(std::function<void(IAction&)> callback) {
    auto action = std::make_shared<ActionCallback>();
    action->callback = std::move(callback);
    return Append(std::move(action));
}

ActionSequence& ActionSequence::AppendInterval(float duration) {
    auto action = std::make_shared<ActionInterval>();
    action->duration = duration;
    return Append(std::move(action));
}

ActionSequence& ActionSequence::InsertCallback(int index, std::function<void(IAction&)> callback) {
    auto action = std::make_shared<ActionCallback>();
    action->callback = std::move(callback);
    return Insert(index, std::move(action));
}

ActionSequence& ActionSequence::InsertInterval(int index, float duration) {
    auto action = std::make_shared<ActionInterval>();
    action->duration = duration;
    return Insert(index, std::move(action));
}

// The pointer leads into _sequences, so adding or inserting a group can invalidate it.
const ActionSequence::Group* ActionSequence::GetActionsAtIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _sequences.size()) {
        return nullptr;
    }
    return &_sequences[index];
}

void ActionSequence::Execute() {
    // With no group to run, _isExecuting stays unset, so an empty sequence can still be built.
    if (static_cast<size_t>(_currentExeSeqIndex) >= _sequences.size()) {
        return;
    }
    _isExecuting = true;
    Group group = _sequences[_currentExeSeqIndex]; // an action's callback may not reshape it under us
    for (auto& action : group) {
        action->Execute();
    }
}

void ActionSequence::Update(float dt) {
    if (static_cast<size_t>(_currentExeSeqIndex) >= _sequences.size()) {
        return;
    }
    bool finished = true;
    Group group = _sequences[_currentExeSeqIndex];
    for (auto& action : group) {
        // Only an executing, unfinished action can hold the group back; the others count as done.
        if (action->IsExecuting() && !action->IsFinish()) {
            action->Update(dt);
            if (!action->IsFinish()) {
                finished = false;
            }
        }
    }
    if (!finished) {
        return;
    }
    // Leftover time isn't carried over. Two 0.5 s intervals at steps of 0.3 s end on the second
    // and fourth updates, after 1.2 s in all.
    ++_currentExeSeqIndex;
    if (static_cast<size_t>(_currentExeSeqIndex) < _sequences.size()) {
        Execute();
    } else {
        _isFinish = true;
        _isExecuting = false;
    }
}

} // namespace framework::core
