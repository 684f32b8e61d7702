#pragma once
// What a box taking a figure keeps of what is typed into it: full-width digits, minus sign,
// point and comma read as the plain ones, commas go, and a figure past the digit limit is
// refused unless the window wrote it (or it is the window's figure with characters left out
// and neither changes its sign nor grows).
#include <QString>

namespace lukana::platform {

struct TypedFigure {
    bool accepted = true;
    QString text; // the typed text made plain, without commas
};

// written: the text the window last wrote into the box or cell; typed: the text after the
// user's edit (a key, a paste, an undo); maxDigits 0: no limit.
TypedFigure judgeTypedFigure(const QString& written, const QString& typed, int maxDigits);

} // namespace lukana::platform
