#pragma once
#include "storage/status.h"

#include <set>
#include <string>

namespace lukana {

// What becomes of a file or folder that the target already holds under the same name.
enum class Namesakes {
    Replace, // a file is replaced whole by the one copied
    Keep,    // it stays as it is, and nothing is copied into or over it
};

// Copies the folder from, with its subfolders, into the folder to (made when missing); files that
// only to holds stay. Each file is written whole. The files of leftOut (paths relative to from,
// with '/') are not copied.
Status copyFolderMerge(const std::string& from, const std::string& to,
                       const std::set<std::string>& leftOut = {},
                       Namesakes namesakes = Namesakes::Replace);

// Flushes a folder's entries to the disk: the files made, renamed or removed in it.
Status syncFolder(const std::string& folder);
// The same for every folder below folder, and its own.
Status syncFolderTree(const std::string& folder);

} // namespace lukana
