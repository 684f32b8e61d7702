/*
 * Gives the text a number editor starts with when it opens on a cell.
 */
#include "number_editor.h"

#include "storage/routines.h"

namespace lukana {

QString numberEditorText(const QString& cellText) {
    return leadingNumber(cellText.toStdString()) > 0 ? cellText : QString();
}

} // namespace lukana
