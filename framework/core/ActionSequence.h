#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/IAction.h"

namespace framework::core {

// Groups of actions run group after group; the actions of one group run side by side. The
// building operations return the sequence so calls chain, and do nothing while it executes.
class ActionSequence : public IAction {
public:
    using Group = std::vector<std::shared_ptr<IAction>>;

    // Adds to the group at the build index (a new last group when past the end), then advances
    // the index, so the next action starts a new group.
    ActionSequence& Append(std::shared_ptr<IAction> action);
    // The same without advancing: the action shares its group with the next Append or Join.
    ActionSequence& Join(std::shared_ptr<IAction> action);
    // A new group holding only the action at `index`; at or past the build index it appends.
    ActionSequence& Insert(int index, std::shared_ptr<IAction> action);
    ActionSequence& AppendCallback(std::function<void(IAction&)> callback);
    ActionSequence& AppendInterval(float duration);
    ActionSequence& InsertCallback(int index, std::function<void(IAction&)> callback);
    ActionSequence& InsertInterval(int index, float duration);
    // None when out of range.
    const Group* GetActionsAtIndex(int index) const;
    const Group* GetCurrentAction() const { return GetActionsAtIndex(_currentExeSeqIndex); }

    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    bool IsFinish() const override { return _isFinish; }
    void SetIsFinish(bool isFinish) override { _isFinish = isFinish; }
    bool IsExecuting() const override { return _isExecuting; }
    void SetIsExecuting(bool isExecuting) override { _isExecuting = isExecuting; }
    // Executes the current group.
    void Execute() override;
    // Updates the current group; once it has finished the next one is executed at once.
    void Update(float dt) override;

private:
    void AddToGroup(std::shared_ptr<IAction> action, bool advance);

    int _currentSeqIndex = 0;
    int _currentExeSeqIndex = 0;
    std::vector<Group> _sequences;
    std::string _id;
    bool _isFinish = false;
    bool _isExecuting = false;
};

} // namespace framework::core
