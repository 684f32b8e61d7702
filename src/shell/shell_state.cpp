/*
 * Defines the shared start-up, login and main-window state, and resetShellState returns all six
 * variables to empty, zero or null.
 */
#include "shell_state.h"

namespace lukana {

std::string password;
int passwMissing = 0;
int loginLock = 0;
int recovDone = 0;
std::string backupDrive;
MainWindow* mainForm = nullptr;

void resetShellState() {
    password.clear();
    passwMissing = 0;
    loginLock = 0;
    recovDone = 0;
    backupDrive.clear();
    mainForm = nullptr;
}

} // namespace lukana
