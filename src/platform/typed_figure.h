#pragma once
// What a box taking a figure keeps of what is typed into it: full-width digits, minus sign,
// point and comma read as the plain ones, commas go, and a figure past the digit limit is
// refused unless the window wrote it (or it is the window's figure with characters left out
// and neither changes its sign nor grows).
#include "storage/text_format.h"

#include <QString>

namespace lukana::platform {

// The text with full-width digits, minus signs, points and commas made plain.
QString plainFigureText(const QString& text);

// Whole digits of the figure a text stands for, as the files hold it (15 significant digits)
// and a box shows it, rounded to whole yen (999999999999.4999 is held as 999999999999.5 and
// shown 1,000,000,000,000: 13), or as its digits before the point stand typed, whichever are
// more.
int heldWholeDigits(const QString& text);

struct TypedFigure {
    bool accepted = true;
    QString text; // the typed text made plain, without commas
};

// written: the text the window last wrote into the box or cell; typed: the text after the
// user's edit (a key, a paste, an undo); maxDigits 0: no limit.
TypedFigure judgeTypedFigure(const QString& written, const QString& typed, int maxDigits);

} // namespace lukana::platform
