#pragma once
// The data folder of a department, named after the department in the data root.
#include "storage/status.h"

#include <set>
#include <string>

namespace lukana {

// The message for a name that cannot be a folder name.
extern const char* const kUnsafeDepartmentName;

// Makes the folder of a new department. A folder that exists already is used as it is, with
// whatever it holds; a folder that cannot be made is passed over. True when it made one.
bool makeDepartmentFolder(const std::string& name);

// The folders the register made for departments that no save has put into misena.dat yet. A
// department that never gets there (an insert discarded, or deleted again before a save) takes
// its folder with it while the folder is empty; a folder that was there before, or that holds
// anything, stays.
class UnsavedDepartmentFolders {
  public:
    // Makes the folder of a department just inserted.
    void make(const std::string& name);
    // After a save or a discard, with the names of the list that misena.dat now holds: the
    // folders made for departments it does not name go, and none is waiting any longer.
    void settle(const std::set<std::string>& listed);

  private:
    std::set<std::string> made_;
};

// Renames the folder of a department. Fails, leaving both names as they were, when the new
// name cannot be a folder name, a folder or file of the new name exists, the old folder is
// missing, or the file system refuses.
Status moveDepartmentFolder(const std::string& oldName, const std::string& newName);

// Position in busyoIds of the department with this id, -1 when there is none.
int departmentPositionOfId(int id);

} // namespace lukana
