/*
 * Opens the voucher book as a modal window and keeps one shared VoucherMenuLinks.
 */
#include "openers.h"

#include "platform/windows/window.h"
#include "voucher_book_window.h"

namespace lukana {

void openVoucherBook() {
    VoucherBookWindow window;
    platform::runModal(window);
}

VoucherMenuLinks& voucherMenuLinks() {
    static VoucherMenuLinks links;
    return links;
}

} // namespace lukana
