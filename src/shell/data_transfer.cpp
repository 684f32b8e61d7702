#include "data_transfer.h"

#include "folder_copy.h"
#include "storage/atomic_file.h"
#include "storage/paths.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lukana {
namespace fs = std::filesystem;
namespace {

// The login lock belongs to the program running on the data root, never to a copy of it: a
// recovered tree holding one would start with the "already logged in" warning.
const std::set<std::string> kNeverCopied = {"login.dat"};

RestoreFaultHook& faultHook() {
    static RestoreFaultHook hook;
    return hook;
}

std::vector<fs::path> componentsOf(const std::string& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec)
        p = fs::absolute(folder).lexically_normal();
    std::vector<fs::path> parts;
    for (const fs::path& part : p)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

Status failure(const std::string& what, const fs::path& path, const std::error_code& ec) {
    return systemFailure(what, path.string(), ec);
}

// Where a file of the data root waits while a recovery puts its namesake in: beside it, on the same
// file system, so that it is put back by a rename.
fs::path asideOf(const fs::path& file) {
    std::string name = ".";
    name += file.filename().string();
    name += ".recovery-old";
    return file.parent_path() / name;
}

// Moves one staged file over its namesake in the data root. A rename replaces the file in one
// step; across file systems the file is written through the atomic writer instead.
Status moveFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec)
        return {};
    if (ec != std::errc::cross_device_link)
        return failure("ファイルを置き換えられません", to, ec);
    std::string bytes;
    if (Status s = readWholeFile(from.string(), bytes); !s)
        return s;
    return writeFileAtomically(to.string(), bytes);
}

// The folders beside a copy that its next replacement uses: the new copy while it is written,
// and the older one set aside while the new one takes its name.
fs::path besideCopy(const fs::path& copy, const char* suffix) {
    std::string name = ".";
    name += copy.filename().string();
    name += suffix;
    return copy.parent_path() / name;
}

// The copy's own folder, whether target names it with a trailing separator or not.
fs::path copyPath(const std::string& target) {
    fs::path copy = fs::path(target).lexically_normal();
    if (!copy.has_filename())
        copy = copy.parent_path();
    return copy;
}

// An earlier replacement that was cut off (the program killed, the power lost) left a half new
// copy, which goes, or the older copy set aside: it is the copy again unless the new one had
// already taken its name.
Status settleEarlierReplacement(const fs::path& copy, const fs::path& fresh,
                                const fs::path& older) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(older, ec))) {
        if (fs::exists(fs::symlink_status(copy, ec)))
            fs::remove_all(older, ec);
        else
            fs::rename(older, copy, ec);
        if (ec)
            return failure("以前のバックアップを片付けられません", older, ec);
    }
    fs::remove_all(fresh, ec);
    if (ec)
        return failure("作業フォルダーを削除できません", fresh, ec);
    return {};
}

} // namespace

bool foldersOverlap(const std::string& a, const std::string& b) {
    const auto pa = componentsOf(a), pb = componentsOf(b);
    const size_t n = std::min(pa.size(), pb.size());
    return std::equal(pa.begin(), pa.begin() + static_cast<std::ptrdiff_t>(n), pb.begin());
}

bool isSameDrive(const std::string& chosen) {
    return foldersOverlap(chosen, dataRoot());
}

std::string transferFolder(const std::string& chosen) {
    return (fs::path(chosen) / rootName).string();
}

std::string stagingFolder() {
    return (fs::path(dataRoot()).parent_path() / (rootName + ".recovery")).string();
}

Status backupDataRoot(const std::string& chosen) {
    return copyDataRoot(transferFolder(chosen));
}

Status settleCopy(const std::string& target) {
    const fs::path copy = copyPath(target);
    return settleEarlierReplacement(copy, besideCopy(copy, ".new"), besideCopy(copy, ".old"));
}

Status copyDataRoot(const std::string& target) {
    const fs::path copy = copyPath(target);
    const fs::path fresh = besideCopy(copy, ".new");
    const fs::path older = besideCopy(copy, ".old");
    if (Status s = settleEarlierReplacement(copy, fresh, older); !s)
        return s;
    std::error_code ec;
    auto dropFresh = [&] {
        std::error_code ignored;
        fs::remove_all(fresh, ignored);
    };
    auto fail = [&](Status s) {
        dropFresh();
        return s;
    };

    if (Status s = copyFolderMerge(dataRoot(), fresh.string(), kNeverCopied); !s)
        return fail(s);
    const bool hadOlder = fs::is_directory(copy, ec);
    if (hadOlder) {
        // What only the older copy holds (a department deleted since) stays, as it would
        // under a copy made over it. A lock it took along goes.
        if (Status s =
                copyFolderMerge(copy.string(), fresh.string(), kNeverCopied, Namesakes::Keep);
            !s)
            return fail(s);
        const fs::perms mode = fs::status(copy, ec).permissions();
        if (!ec)
            fs::permissions(fresh, mode, ec); // the folder keeps what the user set on it
    }
    if (Status s = syncFolderTree(fresh.string()); !s)
        return fail(s);

    // Only now, the new copy complete on the disk, does it take the older one's place; the
    // older one goes last.
    if (hadOlder) {
        fs::rename(copy, older, ec);
        if (ec)
            return fail(failure("バックアップを置き換えられません", copy, ec));
    }
    fs::rename(fresh, copy, ec);
    if (ec) {
        const Status s = failure("バックアップを置き換えられません", copy, ec);
        if (hadOlder)
            fs::rename(older, copy, ec);
        return fail(s);
    }
    // Until the new name is on the disk, the older copy stays set aside; the next copy clears it,
    // as it does what is left of it when it cannot be removed now.
    const Status synced = syncFolder(copy.parent_path().string());
    if (hadOlder && synced)
        fs::remove_all(older, ec);
    return synced;
}

RestoreOutcome restoreDataRoot(const std::string& chosen) {
    const fs::path source = transferFolder(chosen);
    const fs::path staging = stagingFolder();
    const fs::path root = dataRoot();
    if (foldersOverlap(source.string(), staging.string()) ||
        foldersOverlap(source.string(), root.string()))
        return {Status::failure("コピー元とコピー先が重なっています"), false};

    std::error_code ec;
    fs::remove_all(staging, ec); // left over from an attempt that did not finish
    if (ec)
        return {failure("作業フォルダーを削除できません", staging, ec), false};
    auto dropStaging = [&] {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    };

    if (Status s = copyFolderMerge(source.string(), staging.string(), kNeverCopied); !s) {
        dropStaging();
        return {s, false};
    }

    // What the staged copy holds, parents before their contents.
    std::vector<fs::path> folders, files;
    for (fs::recursive_directory_iterator it(staging, ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), staging, ec);
        if (ec)
            break;
        (it->is_directory(ec) ? folders : files).push_back(rel);
    }
    if (ec) {
        dropStaging();
        return {failure("作業フォルダーを読めません", staging, ec), false};
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());

    // A file where the data root has a folder (or the other way round) could not be put in
    // place; found now, it leaves the data root untouched.
    for (const fs::path& rel : folders)
        if (fs::exists(root / rel, ec) && !fs::is_directory(root / rel, ec)) {
            dropStaging();
            return {Status::failure("フォルダーと同じ名前のファイルがあります: " +
                                    (root / rel).string()),
                    false};
        }
    for (const fs::path& rel : files)
        if (fs::is_directory(root / rel, ec)) {
            dropStaging();
            return {Status::failure("ファイルと同じ名前のフォルダーがあります: " +
                                    (root / rel).string()),
                    false};
        }

    // Each file replaced keeps its older self beside it until every file is in, so that a failure
    // part-way puts the data root back as it was; only what cannot be put back leaves it touched.
    std::vector<fs::path> made;                    // folders made, parents first
    std::vector<std::pair<fs::path, bool>> placed; // files put in, and whether one was replaced
    auto putBack = [&] {
        bool whole = true;
        std::error_code ec2;
        for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
            const auto& [rel, replaced] = *it;
            const fs::path file = root / rel;
            const bool refused =
                faultHook() && faultHook()(rel.generic_string(), RestoreStep::PutBack);
            if (replaced) {
                if (!refused)
                    fs::rename(asideOf(file), file, ec2);
                whole = whole && !refused && !ec2;
            } else {
                const bool removed = !refused && fs::remove(file, ec2);
                whole = whole && removed;
            }
        }
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            whole = fs::remove(*it, ec2) && whole;
        return whole;
    };
    auto fail = [&](Status s) {
        const bool whole = putBack();
        dropStaging();
        return RestoreOutcome{std::move(s), !whole};
    };
    if (!fs::is_directory(root, ec)) {
        fs::create_directories(root, ec);
        if (ec)
            return fail(failure("フォルダーを作成できません", root, ec));
        made.push_back(root);
    }
    for (const fs::path& rel : folders) {
        if (fs::create_directory(root / rel, ec))
            made.push_back(root / rel);
        if (ec)
            return fail(failure("フォルダーを作成できません", root / rel, ec));
    }
    for (const fs::path& rel : files) {
        const fs::path file = root / rel;
        const bool replaced = fs::exists(fs::symlink_status(file, ec));
        if (replaced) {
            fs::rename(file, asideOf(file), ec);
            if (ec)
                return fail(failure("ファイルを置き換えられません", file, ec));
        }
        Status s = faultHook() && faultHook()(rel.generic_string(), RestoreStep::PutIn)
                       ? Status::failure("ファイルを置き換えられません: " + file.string())
                       : moveFile(staging / rel, file);
        if (!s) {
            if (replaced)
                placed.emplace_back(rel, true); // its older self is put back with the others
            return fail(s);
        }
        placed.emplace_back(rel, replaced);
    }
    // All in: the older files go.
    for (const auto& [rel, replaced] : placed)
        if (replaced)
            fs::remove(asideOf(root / rel), ec);
    dropStaging();
    return {Status{}, !placed.empty() || !made.empty()};
}

void setRestoreFaultHook(RestoreFaultHook hook) {
    faultHook() = std::move(hook);
}

} // namespace lukana
