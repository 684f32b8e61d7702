#include "platform/text/typed_figure.h"

#include "storage/routines.h"
#include "storage/text_format.h"

#include <algorithm>
#include <cmath>

namespace lukana::platform {

namespace {

// The figure as the files hold it: 15 significant digits.
double heldValue(double value) {
    return leadingNumber(formatNumber(value, kDoubleDigits));
}

// As a box shows it besides: whole yen.
double heldWholeValue(double value) {
    return std::round(heldValue(value));
}

int digitsOf(double whole) {
    whole = std::fabs(whole);
    int digits = 0;
    for (double power = 1; whole >= power; power *= 10)
        ++digits;
    return digits;
}

// Whether part is whole with some of its characters left out.
bool isShortenedFrom(const QString& part, const QString& whole) {
    qsizetype kept = 0;
    for (QChar c : whole)
        kept += kept < part.size() && part[kept] == c ? 1 : 0;
    return kept == part.size();
}

// Whether the plain text reads whole as one figure: blanks only around it, no exponent. Its
// blanks are plain spaces by now.
bool readsWholeAsFigure(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    while (i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9')
        ++i;
    if (i < t.size() && t[i] == QLatin1Char('.'))
        ++i;
    while (i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9')
        ++i;
    return i == t.size();
}

// Whole digits of the figure a text stands for, as the files hold it (15 significant digits)
// and a box shows it, rounded to whole yen (999999999999.4999 is held as 999999999999.5 and
// shown 1,000,000,000,000: 13), or as its digits before the point stand typed, whichever are
// more.
int heldWholeDigits(const QString& text) {
    const std::string plain = KanmaNuki(text.toStdString());
    int typed = 0;
    for (QChar c : text.left(text.indexOf(QLatin1Char('.'))))
        typed += c.isDigit() ? 1 : 0;
    const int read = leadingWholeDigits(plain);
    // Past 15 digits the other two counts already tell.
    const double value = leadingNumber(plain);
    const int held = std::fabs(value) < 1e15 ? digitsOf(heldWholeValue(value)) : 0;
    return std::max({typed, read, held});
}

bool takenInCode(QChar c, const QString& separators) {
    return (c.unicode() >= '0' && c.unicode() <= '9') || separators.contains(c);
}

} // namespace

QString plainTypedText(const QString& text) {
    QString plain = text;
    for (QChar& c : plain) {
        const char16_t u = c.unicode();
        if (u >= u'！' && u <= u'～')
            c = QChar(u - u'！' + u'!');
        else if (isBlank(u))
            c = QLatin1Char(' ');
        // Minus look-alikes: the long-vowel marks a kana keyboard gives, hyphens, dashes, the
        // mathematical and small minus.
        else if (u == u'ー' || u == u'ｰ' || (u >= u'\u2010' && u <= u'\u2015') || u == u'−' ||
                 u == u'﹣' || u == u'\u207B' || u == u'\u208B')
            c = QLatin1Char('-');
        else if (u == u'﹢' || u == u'\u207A' || u == u'\u208A')
            c = QLatin1Char('+');
    }
    return plain;
}

TypedFigure judgeTypedFigure(const QString& written, const QString& typed, int maxDigits) {
    TypedFigure out;
    out.text = plainTypedText(typed);
    out.text.remove(QLatin1Char(','));
    out.accepted = readsWholeAsFigure(out.text);
    if (out.accepted && maxDigits > 0 && heldWholeDigits(out.text) > maxDigits) {
        // A long figure the window wrote stands; with characters left out it may not change
        // its sign nor grow (deleting a minus or a point would make a new figure).
        const QString window = plainTypedText(written).remove(QLatin1Char(','));
        const double was = heldValue(leadingNumber(window.toStdString()));
        const double now = heldValue(leadingNumber(out.text.toStdString()));
        out.accepted = out.text == window ||
                       (isShortenedFrom(out.text, window) &&
                        std::signbit(now) == std::signbit(was) && std::fabs(now) <= std::fabs(was));
        out.tooLong = !out.accepted;
    }
    return out;
}

TypedFigure judgeTypedCode(const QString& written, const QString& typed,
                           const QString& separators) {
    TypedFigure out;
    out.text = plainTypedText(typed);
    const QString window = plainTypedText(written);
    for (QChar c : out.text)
        if (!takenInCode(c, separators) && out.text.count(c) > window.count(c))
            out.accepted = false;
    return out;
}

} // namespace lukana::platform
