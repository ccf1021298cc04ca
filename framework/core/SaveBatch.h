#pragma once

#include "framework/core/IPersistentStorage.h"

namespace framework::core {

// Makes the saves of a scope one saved step (IPersistentStorage::BeginSaveBatch); ends the batch
// at the latest when the scope ends. Without a storage it does nothing and ends true.
class SaveBatch {
public:
    explicit SaveBatch(IPersistentStorage* storage) : _storage(storage) {
        if (_storage) {
            _storage->BeginSaveBatch();
        }
    }
    ~SaveBatch() { End(); }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // Ends the batch (once); false when its saves did not all land.
    bool End() {
        if (_storage && !_ended) {
            _ended = true;
            _result = _storage->EndSaveBatch();
        }
        return _result;
    }

private:
    IPersistentStorage* _storage;
    bool _ended = false;
    bool _result = true;
};

} // namespace framework::core
