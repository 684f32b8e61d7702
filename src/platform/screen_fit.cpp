/*
 * Measures single-line texts against the room of screen cells and shrinks them to fit, and can
 * record what it draws for tests. ScreenFont keeps the advances of the figure characters at the
 * font's own size, so widthBound gets a cheap upper width by adding them, counting the font's
 * widest character for anything else. fit() returns the text as it is when that bound fits.
 * Otherwise it hands fitText a measure that uses the exact metrics at the own size and a cached
 * font for each other size. drawFitted draws at the fitted size and, while a ScreenTextRecording
 * lives, adds each text to it.
 */
#include "screen_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace lukana::platform {

namespace {

// Set by the ScreenTextRecording alive and null otherwise; drawFitted records only while it is
// set.
ScreenTextRecording* recording = nullptr;

QFont resized(const QFont& font, double points) {
    QFont f(font);
    f.setPointSizeF(points);
    return f;
}

} // namespace

ScreenFont::ScreenFont(const QFont& font)
    : font_(font), points_(QFontInfo(font).pointSizeF()), metrics_(font) {
    // The first ten of kFigureChars must be '0' to '9' in order, as widthBound finds digits by
    // arithmetic.
    for (size_t i = 0; i < figureAdvances_.size(); ++i)
        figureAdvances_[i] = metrics_.horizontalAdvance(QChar(kFigureChars[i]));
}

double ScreenFont::widthBound(const QString& text) const {
    // Figures are laid out without kerning in the program's fonts, so their advances add up;
    // the cell's margin would take a fraction of a pixel more.
    double bound = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const qsizetype i =
            u >= u'0' && u <= u'9' ? u - u'0' : QStringView(kFigureChars).indexOf(c);
        // Unknown characters count as the widest, so the sum never falls short: "12" with advances
        // of 7 gives 14.
        bound += i >= 0 ? figureAdvances_[i] : metrics_.maxWidth();
    }
    return bound;
}

FittedText ScreenFont::fit(const QString& text, double room, TextKeep keep, double smallest) const {
    // Fits on the bound alone, so the width returned is the bound, not the exact advance.
    if (const double bound = widthBound(text); bound <= room)
        return {text, points_, bound};
    return fitText(text, room, points_, smallest, keep,
                   [&](const QString& t, double size) { return widthAt(t, size); });
}

double ScreenFont::widthAt(const QString& text, double points) const {
    return points == points_ ? metrics_.horizontalAdvance(text)
                             : sizedAt(points).metrics.horizontalAdvance(text);
}

const ScreenFont::Sized& ScreenFont::sizedAt(double points) const {
    // Searched in order; a size not seen before is kept for later calls.
    for (const Sized& s : sized_)
        if (s.points == points)
            return s;
    const QFont f = resized(font_, points);
    return sized_.emplace_back(Sized{points, f, QFontMetricsF(f)});
}

const QFont& ScreenFont::fontAt(double points) const {
    return points == points_ ? font_ : sizedAt(points).font;
}

FittedText ScreenFont::whole(const QString& text) const {
    return {text, points_, kUnmeasured};
}

FittedText fitOnScreen(const QString& text, const QFont& font, double room, TextKeep keep,
                       double smallest) {
    return ScreenFont(font).fit(text, room, keep, smallest);
}

void drawFitted(QPainter& painter, const QRect& room, Qt::Alignment alignment,
                const FittedText& fitted, const ScreenFont& font, const QWidget* owner,
                QPoint cell) {
    // A text at the own size is drawn with the painter's font as it stands; a smaller one swaps
    // the font and puts font.font() back afterwards.
    const bool smaller = fitted.points != font.points();
    if (smaller)
        painter.setFont(font.fontAt(fitted.points));
    painter.drawText(room, static_cast<int>(alignment), fitted.text);
    if (smaller)
        painter.setFont(font.font());
    if (recording) {
        ScreenText& text = recording->texts.emplace_back(ScreenText{owner, cell, room, fitted});
        // Texts given whole carry no width, so the recording measures them here.
        if (text.fitted.width == ScreenFont::kUnmeasured)
            text.fitted.width = font.widthAt(fitted.text, fitted.points);
    }
}

ScreenTextRecording::ScreenTextRecording() {
    recording = this;
}

ScreenTextRecording::~ScreenTextRecording() {
    recording = nullptr;
}

const ScreenText* ScreenTextRecording::last(const QWidget* owner, QPoint cell) const {
    // Searched newest first, so a cell drawn again gives its latest text.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->owner == owner && it->cell == cell)
            return &*it;
    return nullptr;
}

} // namespace lukana::platform
