/*
 * Holds commands in a vector used as a queue, taken from the front or read by position.
 */
#include "framework/core/CommandManager.h"

namespace framework::core {

void CommandManager::AddCommand(std::shared_ptr<ICommand> command) {
    _commands.push_back(std::move(command));
}

std::shared_ptr<ICommand> CommandManager::DequeueCommand() {
    if (_commands.empty()) {
        // Null commands are stored too, so a null result doesn't prove the queue empty.
        return nullptr;
    }
    std::shared_ptr<ICommand> first = std::move(_commands.front());
    // Every remaining command moves down one index.
    _commands.erase(_commands.begin());
    return first;
}

std::shared_ptr<ICommand> CommandManager::GetCommand(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _commands.size()) {
        return nullptr;
    }
    return _commands[index];
}

} // namespace framework::core
