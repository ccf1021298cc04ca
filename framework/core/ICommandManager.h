#pragma once

#include <memory>
#include <vector>

#include "framework/core/ICommand.h"

namespace framework::core {

// A first-in, first-out list of commands; running them is the caller's business.
class ICommandManager {
public:
    virtual ~ICommandManager() = default;
    virtual std::vector<std::shared_ptr<ICommand>>& CommandList() = 0;
    virtual void AddCommand(std::shared_ptr<ICommand> command) = 0;
    // The first command, removed from the list; none when the list is empty.
    virtual std::shared_ptr<ICommand> DequeueCommand() = 0;
    // None when the index is negative or past the end.
    virtual std::shared_ptr<ICommand> GetCommand(int index) = 0;
    virtual void Clear() = 0;
};

} // namespace framework::core
