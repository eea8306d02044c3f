#pragma once

#include <filesystem>
#include <string>

// Holds the data folder for one running game: an exclusive flock on a lock file inside it,
// released when the lock is destroyed or the process ends (however it ends). A second game on
// the same folder finds the lock held and must leave the folder alone.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "numerella.lock";
    enum class Result { Held, HeldElsewhere, Failed };

    // Takes the lock of `folder`, creating the folder (private to the player) when missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Result State() const { return state; }
    // Why the lock could not be taken (Failed only).
    const std::string& Error() const { return error; }

private:
    int fd = -1;
    Result state = Result::Failed;
    std::string error;
};
