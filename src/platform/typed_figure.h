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

// Whole digits of the figure a text stands for, as the file keeping it in so many significant
// digits holds it and a box shows it, rounded to whole yen (999999999999.4999 kept in 15 is
// 999999999999.5 and shown 1,000,000,000,000: 13), or as its digits before the point stand
// typed, whichever are more.
int heldWholeDigits(const QString& text, int heldDigits = kDoubleDigits);

struct FigureLimit {
    int maxDigits = 0;              // 0: no limit
    int heldDigits = kDoubleDigits; // significant digits of the field the figure goes into
};

struct TypedFigure {
    bool accepted = true;
    QString text; // the typed text made plain, without commas
};

// written: the text the window last wrote into the box or cell; typed: the text after the
// user's edit (a key, a paste, an undo).
TypedFigure judgeTypedFigure(const QString& written, const QString& typed, FigureLimit limit);

} // namespace lukana::platform
