#pragma once
// Texts on screen kept inside their box, label or grid cell by the rule of text_fit.h, at
// least kSmallestScreenPoints. Every text drawn this way can be recorded (tests).
#include "platform/text/text_fit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPoint>
#include <QRect>

#include <array>
#include <deque>
#include <iterator>
#include <vector>

class QPainter;
class QWidget;

namespace lukana::platform {

inline constexpr double kSmallestScreenPoints = 6;

// A font with the measures fitting takes from it, read once: a grid fits every cell it paints.
class ScreenFont {
  public:
    explicit ScreenFont(const QFont& font);
    const QFont& font() const { return font_; }
    double points() const { return points_; }

    // The text as it fits in room pixels, drawn in the font or smaller (down to smallest).
    FittedText fit(const QString& text, double room, TextKeep keep,
                   double smallest = kSmallestScreenPoints) const;
    // The text whole, however wide; its width is left unmeasured (kUnmeasured), as drawing
    // it needs none.
    FittedText whole(const QString& text) const;
    static constexpr double kUnmeasured = -1;
    // The text's width at a size the font was fitted to.
    double widthAt(const QString& text, double points) const;
    // The font at another size.
    const QFont& fontAt(double points) const;

  private:
    // The characters of figures, then the "…" of a cut one, and their advances in a font.
    static constexpr char16_t kFigureChars[] = u"0123456789,.-+\\@\u00a5\u2026";
    static constexpr qsizetype kEllipsisIndex = std::size(kFigureChars) - 2;
    using FigureAdvances = std::array<double, std::size(kFigureChars) - 1>;
    static FigureAdvances figureAdvancesIn(const QFontMetricsF& metrics);

    // No narrower than the text: its characters at their widest. Most texts are short enough
    // for it to settle the fit without laying the text out.
    double widthBound(const QString& text) const;

    // The font at a smaller size and its measures, kept for the next text fitted the same.
    struct Sized {
        double points;
        QFont font;
        QFontMetricsF metrics;
        FigureAdvances figureAdvances;
        mutable signed char figuresAddUp = -1; // not yet known
    };
    const Sized& sizedAt(double points) const;
    // A figure's width, cut or not, in a font whose figures are laid out as their advances
    // add up, without laying it out; a text of other characters is laid out.
    double width(const QString& text, const QFont& font, const QFontMetricsF& metrics,
                 const FigureAdvances& advances, signed char& addsUp) const;

    QFont font_;
    double points_;
    QFontMetricsF metrics_;
    FigureAdvances figureAdvances_;
    mutable signed char figuresAddUp_ = -1;
    mutable std::deque<Sized> sized_; // a deque: what it hands out stays in place
};

// One text fitted in a font measured for it alone.
FittedText fitOnScreen(const QString& text, const QFont& font, double room, TextKeep keep,
                       double smallest = kSmallestScreenPoints);

// Draws the fitted text in room with the painter's pen; the painter's font is font again
// after. owner (and cell, in a grid) name the text for a recording.
void drawFitted(QPainter& painter, const QRect& room, Qt::Alignment alignment,
                const FittedText& fitted, const ScreenFont& font, const QWidget* owner,
                QPoint cell = {-1, -1});
// The same where the painter already holds the font the text is fitted to
// (font.fontAt(fitted.points)) and keeps it: a grid switches fonts only between cells that
// need different ones.
void drawFittedInFont(QPainter& painter, const QRect& room, Qt::Alignment alignment,
                      const FittedText& fitted, const ScreenFont& font, const QWidget* owner,
                      QPoint cell = {-1, -1});

struct ScreenText {
    const QWidget* owner = nullptr;
    QPoint cell; // column x, row y; -1 outside a grid
    QRect room;  // the text's room, in the painted widget's pixels
    FittedText fitted;
};

// While one lives, every text drawn through drawFitted is added to texts.
class ScreenTextRecording {
  public:
    ScreenTextRecording();
    ~ScreenTextRecording();
    ScreenTextRecording(const ScreenTextRecording&) = delete;
    ScreenTextRecording& operator=(const ScreenTextRecording&) = delete;

    // The text drawn last for owner (and cell); nullptr when none was.
    const ScreenText* last(const QWidget* owner, QPoint cell = {-1, -1}) const;

    std::vector<ScreenText> texts;
};

} // namespace lukana::platform
