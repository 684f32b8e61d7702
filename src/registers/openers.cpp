/*
 * Opens each register as a modal window. Some of them first set shared state (registerKind,
 * urikakeTouroku, the busy pointer) that is in place while the window runs.
 */
#include "openers.h"

#include "account_title_register.h"
#include "bank_register.h"
#include "department_register.h"
#include "menu_category_register.h"
#include "menu_item_register.h"
#include "platform/windows/pointer.h"
#include "storage/state.h"
#include "sub_account_register.h"
#include "supplier_register.h"

namespace lukana {

void openMenuCategoryRegister() {
    platform::openModal<MenuCategoryRegister>();
}

void openMenuItemRegister() {
    platform::openModal<MenuItemRegister>();
}

void openDepartmentRegister() {
    platform::openModal<DepartmentRegister>();
}

void openSupplierRegister() {
    platform::openModal<SupplierRegister>();
}

void openAccountTitleRegister(int kind) {
    // kind is stored in registerKind before the window is created, so it is already set when the
    // window runs.
    registerKind = kind;
    platform::openModal<AccountTitleRegister>();
}

void openSubAccountRegister(int kind) {
    registerKind = kind;
    platform::openModal<SubAccountRegister>();
}

void openCreditCustomerRegister() {
    // urikakeTouroku is 1 only while the modal sub-account window runs, and it is set back to 0
    // once it closes.
    urikakeTouroku = 1;
    platform::setMousePointer(platform::Pointer::Busy);
    platform::openModal<SubAccountRegister>();
    urikakeTouroku = 0;
}

void openBankRegister() {
    platform::openModal<BankRegister>();
}

} // namespace lukana
