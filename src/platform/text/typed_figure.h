#pragma once
// What a box keeps of what is typed into it, by what the box takes. In a figure or code box
// full-width letters, digits, signs, points, commas and spaces, and the minus and plus signs'
// look-alikes, are read as the plain ones; a figure box refuses a text that does not read
// whole as one figure (an empty text, a sign or a point alone stand for 0) or that brings the
// figure past the digit limit, unless it is the window's figure with characters left out that
// neither changes its sign nor grows; a code box refuses a text that holds a character but
// digits and the few its box allows more often than the window wrote it. Blanks are those of
// storage/routines.h.
#include <QString>

namespace lukana::platform {

// What a box takes; every box and in-cell editor states it where it is made.
enum class BoxKind {
    Name,     // free text
    Figure,   // one figure: sign, digits, point; commas go
    Code,     // digits kept as text, leading zeros too, and the box's own separators
    Password, // free text, hidden
};

struct TypedFigure {
    bool accepted = true;
    bool tooLong = false; // refused for the digit limit alone
    QString text;         // the typed text made plain, without commas in a figure
};

// The text with full-width forms, look-alike signs and blanks made plain, one character for
// one.
QString plainTypedText(const QString& text);

// written: the text the window last wrote into the box or cell; typed: the text after the
// user's edit (a key, a paste, an undo); maxDigits 0: no limit.
TypedFigure judgeTypedFigure(const QString& written, const QString& typed, int maxDigits);

// written: the text the window last wrote into the box; typed: the text after the user's edit,
// whatever made it (a key, a paste, an undo, a redo); separators: the characters besides
// digits the code may hold. A character the code does not take may stand only as often as the
// window wrote it, so that a code kept from before can still be mended.
TypedFigure judgeTypedCode(const QString& written, const QString& typed, const QString& separators);

} // namespace lukana::platform
