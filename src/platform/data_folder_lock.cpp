#include "data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Creates `folder` and its missing parents, each 0700; folders already there are left as they are.
void CreatePrivateFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::exists(folder, ec)) return;
    CreatePrivateFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), S_IRWXU) == 0) ::chmod(folder.c_str(), S_IRWXU);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    // An existing lock file is only opened: a second game changes nothing in the folder.
    fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
        CreatePrivateFolders(folder);
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    }
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        state = Result::Held;
        return;
    }
    state = errno == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    if (state == Result::Failed) error = "cannot lock " + file.string() + ": " + std::strerror(errno);
    ::close(fd);
    fd = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}
