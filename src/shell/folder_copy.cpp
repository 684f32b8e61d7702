/*
 * Copies one folder tree into another, merging with what the target already holds, and flushes
 * folder entries to the disk. copyFolderMerge walks the source recursively, makes each subfolder
 * and writes each file whole through writeFileAtomically. syncFolderTree then fsyncs every folder
 * below a root, and the root last, so that the entries the copy made reach the disk. No state is
 * shared between calls.
 */
#include "folder_copy.h"

#include "storage/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace lukana {
namespace fs = std::filesystem;

Status syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return systemFailure("フォルダーを開けません", folder, errno);
    const bool synced = ::fsync(fd) == 0;
    // errno is taken right after fsync, before close can overwrite it.
    const int err = errno;
    ::close(fd);
    // Some file systems cannot flush a folder by itself; their entries go with the files.
    if (!synced && err != EINVAL && err != ENOTSUP)
        return systemFailure("フォルダーをディスクに書き出せません", folder, err);
    return {};
}

// Any failure returns at once and leaves whatever was already written under to in place; the walk
// stops at the first entry it cannot read.
Status copyFolderMerge(const std::string& from, const std::string& to,
                       const std::set<std::string>& leftOut, Namesakes namesakes) {
    std::error_code ec;
    if (!fs::is_directory(from, ec))
        return Status::failure("フォルダーがありません: " + from);
    // The error from create_directory is ignored: a folder that already exists is fine, and the
    // is_directory check below decides.
    fs::create_directory(to, ec);
    if (!fs::is_directory(to, ec))
        return Status::failure("フォルダーを作成できません: " + to);
    fs::recursive_directory_iterator it(from, ec), end;
    if (ec)
        return Status::failure("フォルダーを読めません: " + from + " (" + systemReason(ec) + ")");
    for (; it != end; it.increment(ec)) {
        if (ec)
            return Status::failure("フォルダーを読めません: " + from + " (" + systemReason(ec) +
                                   ")");
        const fs::path relative = fs::relative(it->path(), from);
        const fs::path target = fs::path(to) / relative;
        // symlink_status is used so that a dangling link at target still counts as taken.
        const bool taken = fs::exists(fs::symlink_status(target, ec));
        if (it->is_directory(ec)) {
            // With Keep, a source folder whose name is taken at target by something that is not a
            // folder is skipped together with everything under it, since nothing may be copied
            // into or over that namesake.
            if (namesakes == Namesakes::Keep && taken && !fs::is_directory(target, ec)) {
                it.disable_recursion_pending();
                continue;
            }
            fs::create_directory(target, ec);
            if (!fs::is_directory(target, ec))
                return Status::failure("フォルダーを作成できません: " + target.string());
        } else if (it->is_regular_file(ec) && !leftOut.count(relative.generic_string())) {
            // With Keep, a namesake of any kind stays as it is, and the file is skipped.
            if (namesakes == Namesakes::Keep && taken)
                continue;
            std::string bytes;
            if (Status s = readWholeFile(it->path().string(), bytes); !s)
                return s;
            if (Status s = writeFileAtomically(target.string(), bytes); !s)
                return s;
        }
    }
    return {};
}

// A read error ends the walk and is reported only after it; the root itself is synced last.
Status syncFolderTree(const std::string& folder) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
        if (ec)
            break;
        if (it->is_directory(ec))
            if (Status s = syncFolder(it->path().string()); !s)
                return s;
    }
    if (ec)
        return systemFailure("フォルダーを読めません", folder, ec);
    return syncFolder(folder);
}

} // namespace lukana
