/*
 * Makes, renames and tidies the per-department data folders whose paths busyoFolderPath builds
 * from a department name, an empty path meaning the name cannot be a folder.
 * UnsavedDepartmentFolders remembers only the folders make() itself created, so that settle() can
 * later remove those still empty once the saved list is known. moveDepartmentFolder reports each
 * refusal as a Status whose message is shown to the user. departmentPositionOfId searches the
 * in-memory department ids.
 */
#include "department_folders.h"

#include "storage/paths.h"
#include "storage/state.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace lukana {

namespace fs = std::filesystem;

const char* const kUnsafeDepartmentName =
    "この名前は部署のフォルダー名に使えません。\r"
    "空の名前、「.」「..」、/ \\ : * ? \" < > | や制御文字を含む名前、\r"
    "先頭や末尾が空白またはピリオドの名前、\r"
    "漢字で85文字（半角英数字で255文字）を超える名前は使えません。";

bool makeDepartmentFolder(const std::string& name) {
    const std::string folder = busyoFolderPath(name);
    // An unusable name yields an empty path: no folder, false.
    if (folder.empty())
        return false;
    std::error_code ec;
    // create_directory returns false for a folder that already exists, so an existing folder never
    // counts as made.
    return fs::create_directory(folder, ec) && !ec;
}

void UnsavedDepartmentFolders::make(const std::string& name) {
    // Only a folder this call created is recorded, so settle() can never remove one that was there
    // before.
    if (makeDepartmentFolder(name))
        made_.insert(name);
}

void UnsavedDepartmentFolders::settle(const std::set<std::string>& listed) {
    // exchange empties made_ before the loop, so each pending name is handled exactly once and
    // none is left waiting afterwards.
    for (const std::string& name : std::exchange(made_, {})) {
        if (listed.contains(name))
            continue;
        const std::string folder = busyoFolderPath(name);
        std::error_code ec;
        // remove() takes only an empty folder; a link or a file in its place is never ours.
        if (fs::is_directory(fs::symlink_status(folder, ec)) && fs::is_empty(folder, ec) && !ec)
            fs::remove(folder, ec);
    }
}

Status moveDepartmentFolder(const std::string& oldName, const std::string& newName) {
    const std::string to = busyoFolderPath(newName);
    if (to.empty())
        return Status::failure(kUnsafeDepartmentName);
    const std::string from = busyoFolderPath(oldName);
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link with the folder's name is not taken for
    // the folder.
    if (from.empty() || !fs::is_directory(fs::symlink_status(from, ec)))
        return Status::failure("部署のフォルダー「" + oldName +
                               "」が見つからないため、名前を変更できません。");
    // A rename over an existing empty folder would succeed silently and lose it; a folder
    // left by a deleted department must stay that department's.
    if (fs::exists(fs::symlink_status(to, ec)) && !fs::equivalent(from, to, ec))
        return Status::failure("「" + newName +
                               "」という名前のフォルダーがすでにあるため、名前を変更できません。");
    // Both names were checked above; ec now reports only the rename's own failure.
    fs::rename(from, to, ec);
    if (ec)
        return Status::failure(
            "部署のフォルダー「" + oldName +
            "」の名前を変更できません。使用中のファイルがないか確かめてください。");
    return {};
}

int departmentPositionOfId(int id) {
    // The loop stops at the smaller of the two counts. With busyoCount 5 and 3 ids, only positions
    // 0 to 2 are searched, so nothing past the vector is read.
    const int n = std::min({busyoCount, static_cast<int>(busyoIds.size())});
    for (int i = 0; i < n; ++i)
        if (busyoIds[static_cast<size_t>(i)] == id)
            return i;
    return -1;
}

} // namespace lukana
