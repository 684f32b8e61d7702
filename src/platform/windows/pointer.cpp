/*
 * Tracks one program-wide busy/normal pointer and shows it through Qt's override cursor.
 */
#include "platform/windows/pointer.h"

#include <QApplication>
#include <QCursor>

namespace lukana::platform {
namespace {
Pointer current = Pointer::Normal;
}

void setMousePointer(Pointer pointer) {
    // Repeats do nothing, so one Normal always undoes the one Busy set here.
    if (pointer == current)
        return;
    current = pointer;
    if (pointer == Pointer::Busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

Pointer mousePointer() {
    return current;
}

} // namespace lukana::platform
