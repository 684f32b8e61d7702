/*
 * Fits and draws screen texts through ScreenFont, which reads a font's metrics and the advances of
 * figure characters once, so that a grid can fit many cells cheaply. fit first checks widthBound,
 * a quick overestimate, and calls fitText with a width callback only when that bound is too wide.
 * widthAt sums cached advances for texts made only of figure characters, once figuresAddUp has
 * confirmed the font; any other text is laid out. Each smaller size tried is kept in sized_.
 * drawFittedInFont draws the text and, while a ScreenTextRecording lives, appends it there.
 */
#include "platform/text/screen_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>

namespace lukana::platform {

namespace {

// Set by the live recording; a second one replaces it, and either destructor clears it.
ScreenTextRecording* recording = nullptr;

QFont resized(const QFont& font, double points) {
    QFont f(font);
    f.setPointSizeF(points);
    return f;
}

// Whether the font lays out every pair of the characters as their advances add up, so that
// a figure's width is their sum. Checked once a font, in one layout of all the pairs.
bool figuresAddUp(const QFont& font, const QFontMetricsF& metrics, QStringView chars,
                  const double* advances) {
    // Keyed by font.key(), so each face and size is probed once per process.
    static QHash<QString, bool> known; // painting is on one thread
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    QString pairs;
    double sum = 0;
    for (qsizetype a = 0; a < chars.size(); ++a)
        for (qsizetype b = 0; b < chars.size(); ++b) {
            pairs += chars[a];
            pairs += chars[b];
            sum += advances[a] + advances[b];
        }
    // For n characters the probe holds n squared pairs laid out in one line. The sum must match
    // exactly, so any kerning between two of them marks the font as not adding up.
    return known[key] = metrics.horizontalAdvance(pairs) == sum;
}

} // namespace

ScreenFont::ScreenFont(const QFont& font)
    : font_(font), points_(QFontInfo(font).pointSizeF()), metrics_(font),
      figureAdvances_(figureAdvancesIn(metrics_)) {}

ScreenFont::FigureAdvances ScreenFont::figureAdvancesIn(const QFontMetricsF& metrics) {
    FigureAdvances advances;
    for (size_t i = 0; i < advances.size(); ++i)
        advances[i] = metrics.horizontalAdvance(QChar(kFigureChars[i]));
    return advances;
}

namespace {

qsizetype figureCharIndex(QChar c, QStringView chars) {
    const char16_t u = c.unicode();
    // Digits skip the search: '7' gives 7. Other figure characters give their position, and
    // anything else gives -1.
    return u >= u'0' && u <= u'9' ? u - u'0' : chars.indexOf(c);
}

} // namespace

double ScreenFont::widthBound(const QString& text) const {
    // Figures are laid out without kerning in the program's fonts, so their advances add up;
    // the cell's margin would take a fraction of a pixel more.
    double bound = 0;
    for (QChar c : text) {
        const qsizetype i = figureCharIndex(c, kFigureChars);
        // The ellipsis and other characters count at maxWidth, the widest glyph, so "A1" is
        // bounded by maxWidth plus the advance of '1'.
        bound += i >= 0 && i != kEllipsisIndex ? figureAdvances_[i] : metrics_.maxWidth();
    }
    return bound;
}

FittedText ScreenFont::fit(const QString& text, double room, TextKeep keep, double smallest) const {
    // The bound is returned as the width, so the width may exceed the laid-out one.
    if (const double bound = widthBound(text); bound <= room)
        return {text, points_, bound};
    return fitText(text, room, points_, smallest, keep,
                   [&](const QString& t, double size) { return widthAt(t, size); });
}

double ScreenFont::width(const QString& text, const QFont& font, const QFontMetricsF& metrics,
                         const FigureAdvances& advances, signed char& addsUp) const {
    double sum = 0;
    for (QChar c : text) {
        const qsizetype i = figureCharIndex(c, kFigureChars);
        if (i < 0)
            return metrics.horizontalAdvance(text);
        sum += advances[i];
    }
    // -1 until first needed, then 0 or 1, cached in the ScreenFont or the Sized entry.
    if (addsUp < 0)
        addsUp = figuresAddUp(font, metrics, kFigureChars, advances.data());
    return addsUp ? sum : metrics.horizontalAdvance(text);
}

double ScreenFont::widthAt(const QString& text, double points) const {
    if (points == points_)
        return width(text, font_, metrics_, figureAdvances_, figuresAddUp_);
    const Sized& s = sizedAt(points);
    return width(text, s.font, s.metrics, s.figureAdvances, s.figuresAddUp);
}

const ScreenFont::Sized& ScreenFont::sizedAt(double points) const {
    // Each new size appends a font and its metrics, kept for the ScreenFont's lifetime.
    for (const Sized& s : sized_)
        if (s.points == points)
            return s;
    const QFont f = resized(font_, points);
    const QFontMetricsF metrics(f);
    // A deque's emplace_back leaves earlier elements in place, so references already returned stay
    // valid.
    return sized_.emplace_back(Sized{points, f, metrics, figureAdvancesIn(metrics)});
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
    // A text fitted at the base size leaves the painter's font as it is.
    const bool smaller = fitted.points != font.points();
    if (smaller)
        painter.setFont(font.fontAt(fitted.points));
    drawFittedInFont(painter, room, alignment, fitted, font, owner, cell);
    if (smaller)
        painter.setFont(font.font());
}

void drawFittedInFont(QPainter& painter, const QRect& room, Qt::Alignment alignment,
                      const FittedText& fitted, const ScreenFont& font, const QWidget* owner,
                      QPoint cell) {
    painter.drawText(room, static_cast<int>(alignment), fitted.text);
    if (recording) {
        ScreenText& text = recording->texts.emplace_back(ScreenText{owner, cell, room, fitted});
        // Texts from whole() carry no width, so the recording measures them at their size.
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
    // Searching from the end makes the latest draw for the owner and cell win.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->owner == owner && it->cell == cell)
            return &*it;
    return nullptr;
}

} // namespace lukana::platform
