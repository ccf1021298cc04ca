#pragma once

#include <string>

namespace engine::os {

// Keeps a second client off a data folder while one runs on it: an exclusive lock on a file in the folder,
// held for as long as this object lives. The system drops the lock when the process ends, crashed or not, so
// a lock never outlives its client. The holder's process id is written to the file for the refusal message.
class DataFolderLock {
public:
    static constexpr const char* FileName = "client.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Creates the folder when missing and takes the lock; false, with the reason in error, when another
    // client holds it or the folder cannot be used.
    bool Acquire(const std::string& folder, std::string* error = nullptr);
    void Release();
    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

} // namespace engine::os
