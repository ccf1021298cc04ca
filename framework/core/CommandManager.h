#pragma once

#include "framework/core/ICommandManager.h"

namespace framework::core {

// Stores commands in arrival order. Main thread only.
class CommandManager : public ICommandManager {
public:
    std::vector<std::shared_ptr<ICommand>>& CommandList() override { return _commands; }
    void AddCommand(std::shared_ptr<ICommand> command) override;
    std::shared_ptr<ICommand> DequeueCommand() override;
    std::shared_ptr<ICommand> GetCommand(int index) override;
    void Clear() override { _commands.clear(); }

    // Kept for the commands' use; the manager itself never reads it.
    std::shared_ptr<IDataHandler> DataHandler;

private:
    std::vector<std::shared_ptr<ICommand>> _commands;
};

} // namespace framework::core
