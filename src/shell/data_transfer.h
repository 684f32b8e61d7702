#pragma once
// Copies of the data root to and from another volume or folder. The chosen folder stands
// where a drive would: the copy is the folder rootName inside it.
#include "storage/status.h"

#include <functional>
#include <string>

namespace lukana {

// True when the two folders are the same or one lies inside the other, links resolved.
bool foldersOverlap(const std::string& a, const std::string& b);

// The chosen folder is the data root, lies inside it or holds it: the same drive.
bool isSameDrive(const std::string& chosen);

// The copy of the data root that belongs to a chosen folder: chosen/rootName.
std::string transferFolder(const std::string& chosen);

// Where a recovery gathers the backup before it touches the data root: beside the data root.
std::string stagingFolder();

// Copies the data root into transferFolder(chosen) as copyDataRoot does.
Status backupDataRoot(const std::string& chosen);

// Settles a copy at target whose replacement was cut off (the program killed, the power lost):
// a half new copy beside it goes, and an older copy set aside takes the copy's name again. The
// next copy does this first; a recovery does it before it looks for the copy.
Status settleCopy(const std::string& target);

// Makes target a copy of the data root: all but the login lock, which a copy never holds. What an
// older copy at target holds alone (a department deleted since) stays in the new one. The new
// copy is written whole in a folder beside target, and takes target's name only once every file
// of it is on the disk; the older copy goes only then. A failure leaves the older copy as it was
// and no part of the new one.
Status copyDataRoot(const std::string& target);

struct RestoreOutcome {
    Status status;
    bool dataRootTouched = false; // a failure after part of the backup was put in place
};

// Restores transferFolder(chosen) over the data root, a login lock in it left out. The backup is
// first copied whole into the staging folder, so that an unreadable backup or a full disk leave the
// data root as it was; only then are the staged files moved into the data root, each replacing its
// namesake, which waits beside it until all are in: a failure part-way puts the data root back as
// it was, and only what cannot be put back leaves it touched. Files that only the data root holds
// stay.
RestoreOutcome restoreDataRoot(const std::string& chosen);

// Test seam: when set and it returns true for a file (its path relative to the data root) and a
// step, putting that file in place, or putting its older self back, fails as if the disk had.
enum class RestoreStep { PutIn, PutBack };
using RestoreFaultHook = std::function<bool(const std::string& relativePath, RestoreStep step)>;
void setRestoreFaultHook(RestoreFaultHook hook);

} // namespace lukana
