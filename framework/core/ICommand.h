/*
 * An interface for one operation that can be carried out, undone and redone, with an IDataHandler
 * as the place for data it shares with other commands.
 */
#pragma once

#include <memory>

#include "framework/core/IDataHandler.h"

namespace framework::core {

// An undoable command.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual std::shared_ptr<IDataHandler> DataHandler() const = 0;
    virtual void SetDataHandler(std::shared_ptr<IDataHandler> dataHandler) = 0;
    virtual void Initialize() = 0;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

} // namespace framework::core
