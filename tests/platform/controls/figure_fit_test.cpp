// A figure wider than its label or box is painted smaller, down to the smallest screen size,
// and past it cut with its sign and yen mark kept; a box being typed in shows its text as it is.
#include "platform/controls/figure_label.h"
#include "platform/controls/text_box.h"
#include "support/painted_figures.h"
#include "support/painted_ink.h"
#include "support/text_room.h"
#include "support/ui_script.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace lukana::platform;

namespace {

QFont amountFont() {
    QFont f(QStringLiteral("Courier New"), 9);
    f.setBold(true);
    return f;
}

const QString kWidestTwelve = QStringLiteral("-¥999,999,999,999");

struct Figure {
    QString text;
    int digits;
};

// Twelve, thirteen and fourteen digits, positive and negative, with and without the yen mark.
const Figure kFigures[] = {
    {QStringLiteral("999,999,999,999"), 12},     {QStringLiteral("-999,999,999,999"), 12},
    {QStringLiteral("¥999,999,999,999"), 12},    {QStringLiteral("-¥999,999,999,999"), 12},
    {QStringLiteral("1,999,999,999,998"), 13},   {QStringLiteral("-1,999,999,999,998"), 13},
    {QStringLiteral("¥1,000,016,777,716"), 13},  {QStringLiteral("-¥1,999,999,999,998"), 13},
    {QStringLiteral("29,999,999,999,970"), 14},  {QStringLiteral("-29,999,999,999,970"), 14},
    {QStringLiteral("¥29,999,999,999,970"), 14}, {QStringLiteral("-¥29,999,999,999,970"), 14},
};

// A width that shows the widest twelve-digit figure whole, as the windows size their labels.
template <class W> int widthForTwelveDigits(W& w) {
    const QString kept = w.text();
    w.setText(kWidestTwelve);
    const int width = w.sizeHint().width();
    w.setText(kept);
    return width;
}

// A sunken amount label as the windows frame theirs.
void frameAsAmount(FigureLabel& label) {
    label.setFont(amountFont());
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setFrameShape(QFrame::Panel);
    label.setFrameShadow(QFrame::Sunken);
}

} // namespace

// In a label as wide as twelve digits need, every figure up to fourteen digits is painted whole,
// twelve digits at the label's size; in half that room the longer ones are cut, sign kept.
TEST(FigureFit, ALabelPaintsEveryFigureWholeOrCutWithItsSign) {
    QWidget window;
    auto* label = new FigureLabel(&window);
    frameAsAmount(*label);
    const int full = widthForTwelveDigits(*label);
    label->setGeometry(0, 0, full, 24);
    window.show();
    ScreenTextRecording rec;
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.text.toStdString());
        label->resize(full, 24);
        label->setText(f.text);
        const ScreenText* painted = paintedBy(rec, *label, label);
        EXPECT_TRUE(paintedWhole(painted, f.text));
        ASSERT_TRUE(painted);
        EXPECT_EQ(painted->room, label->textRoom());
        // Smaller only where the figure is wider than the label, as fourteen digits are.
        const bool wider =
            QFontMetricsF(label->font()).horizontalAdvance(f.text) > label->textRoom().width();
        EXPECT_EQ(painted->fitted.points < 9, wider);
        EXPECT_TRUE(wider || f.digits < 14);
        EXPECT_EQ(painted->fitted.text, label->shownText().text);

        label->resize(full / 2, 24);
        painted = paintedBy(rec, *label, label);
        if (f.digits > 12) {
            EXPECT_FALSE(paintedWhole(painted, f.text)); // cut, its sign kept
        } else {
            paintedWhole(painted, f.text);
        }
    }
    // A text that is no figure is painted as it is, measured only for the recording.
    label->setText(QStringLiteral("abc"));
    EXPECT_EQ(label->shownText().width, ScreenFont::kUnmeasured);
    const ScreenText* painted = paintedBy(rec, *label, label);
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->fitted.text, QStringLiteral("abc"));
    EXPECT_EQ(painted->fitted.width,
              QFontMetricsF(label->font()).horizontalAdvance(QStringLiteral("abc")));
}

// Read from the pixels: a figure too wide for a framed label is drawn smaller, whole with its
// sign, and only inside the frame and the indent a label keeps beside its text.
TEST(FigureFit, ALabelDrawsAWideFigureSmallerInsideItsFrameAndIndent) {
    QWidget window;
    auto* label = new FigureLabel(&window);
    frameAsAmount(*label);
    label->setLineWidth(2);
    const QString figure = QStringLiteral("-1,999,999,999,998");
    const int indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const int needed = label->fontMetrics().horizontalAdvance(figure);
    label->setGeometry(0, 0, needed * 3 / 4 + 2 * label->frameWidth() + indent, 30);
    window.show();
    QRect room = label->contentsRect();
    room.setRight(room.right() - indent);
    auto show = [&](const QString& text) { label->setText(text); };
    const int fullHeight = inkOfText(*label, show, QStringLiteral("-9,990")).bounds.height();
    expectSignedFigureInside(inkOfText(*label, show, figure), room, fullHeight);
    EXPECT_EQ(label->shownText().text, figure); // smaller, not cut
}

// A framed label's margin lies within the half "x" it keeps beside its text: at its size hint
// a figure shows at the label's own size, whatever the margin.
TEST(FigureFit, AFramedLabelAtItsSizeHintShowsItsFigureAtItsOwnSize) {
    for (const int margin : {0, 2, 4}) {
        SCOPED_TRACE(margin);
        FigureLabel label(kWidestTwelve);
        label.setFont(amountFont());
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.setFrameShape(QFrame::Panel);
        label.setMargin(margin);
        label.resize(label.sizeHint());
        const FittedText shown = label.shownText();
        EXPECT_EQ(shown.text, kWidestTwelve);
        EXPECT_EQ(shown.points, 9);
    }
}

// A smaller size is the largest quarter point at which the text fits, so that texts fitted to
// rooms alike share a font; the smallest size, where even that is too wide, cut.
TEST(FigureFit, SmallerSizesAreQuarterPoints) {
    const QString text = QStringLiteral("-123,456,789"); // twelve units a point
    const auto width = [](const QString& t, double points) { return t.size() * points; };
    const struct {
        double room;
        double points;
        bool cut;
    } cases[] = {{108, 9, false},  {107.9, 8.75, false}, {100, 8.25, false},
                 {90, 7.5, false}, {72.5, 6, false},     {71.9, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        const FittedText fitted = fitText(text, c.room, 9, 6, TextKeep::End, width);
        EXPECT_EQ(fitted.points, c.points);
        EXPECT_EQ(fitted.cut, c.cut);
    }
    const ScreenFont font(amountFont());
    const double full = QFontMetricsF(amountFont()).horizontalAdvance(kWidestTwelve);
    for (const double share : {0.95, 0.9, 0.83, 0.77, 0.71}) {
        SCOPED_TRACE(share);
        const FittedText fitted = font.fit(kWidestTwelve, full * share, TextKeep::End);
        EXPECT_LT(fitted.points, font.points());
        EXPECT_EQ(fitted.points * 4, std::floor(fitted.points * 4));
    }
}

// A box not being typed in paints a long figure as a label does; typed in, it shows the real
// text, and the figure it holds is never changed by the painting.
TEST(FigureFit, ABoxPaintsAFigureFittedUntilItIsTypedIn) {
    QWidget window;
    auto* other = new TextBox(BoxKind::Name, &window);
    auto* box = new TextBox(BoxKind::Name, &window);
    box->setFont(amountFont());
    box->setAlignment(Qt::AlignRight);
    box->setWidestText(kWidestTwelve);
    box->setGeometry(0, 30, box->minimumWidth(), box->sizeHint().height());
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    ScreenTextRecording rec;
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.text.toStdString());
        box->setText(f.text);
        const ScreenText* painted = paintedBy(rec, *box, box);
        EXPECT_TRUE(paintedWhole(painted, f.text));
        if (painted && f.digits == 12) {
            EXPECT_EQ(painted->fitted.points, 9);
        }
        EXPECT_EQ(box->text(), f.text);
    }
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    rec.texts.clear();
    box->grab();
    EXPECT_EQ(rec.last(box), nullptr); // the line edit's own painting, the whole text
    EXPECT_EQ(box->text(), kFigures[std::size(kFigures) - 1].text);
}

// Read from the pixels: a box left paints a figure too wide for it smaller, whole with its
// sign, inside the margins a line edit keeps.
TEST(FigureFit, ABoxLeftDrawsAWideFigureSmallerInsideItsMargins) {
    QWidget window;
    auto* other = new TextBox(BoxKind::Name, &window);
    auto* box = new TextBox(BoxKind::Name, &window);
    box->setFont(amountFont());
    box->setAlignment(Qt::AlignRight);
    const QString figure = QStringLiteral("-1,999,999,999,998");
    box->setGeometry(0, 30, 200, box->sizeHint().height());
    const int extra = box->width() - textRoom(box);
    box->resize(box->fontMetrics().horizontalAdvance(figure) * 3 / 4 + extra, box->height());
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    auto show = [&](const QString& text) { box->setText(text); };
    const int fullHeight = inkOfText(*box, show, QStringLiteral("-9,990")).bounds.height();
    expectSignedFigureInside(inkOfText(*box, show, figure), textRoomRect(box), fullHeight);
    EXPECT_EQ(box->text(), figure);
}

// A figure is taken as fitting without being laid out only where it truly fits: in the
// program's fonts, a room a little narrower than the figure always gets it smaller or cut.
TEST(FigureFit, AFigureIsNeverTakenAsFittingARoomNarrowerThanIt) {
    std::vector<QString> figures{QStringLiteral("@499,999,999,999.5"),
                                 QStringLiteral("-@123,456,789,012."), QStringLiteral("11,111")};
    for (const Figure& f : kFigures)
        figures.push_back(f.text);
    for (const char* family : {"Liberation Mono", "Liberation Sans", "IPAGothic", "IPAPGothic"}) {
        for (const bool bold : {false, true}) {
            QFont font{QString::fromLatin1(family), 9};
            font.setBold(bold);
            const ScreenFont measured(font);
            for (const QString& text : figures) {
                SCOPED_TRACE((QString::fromLatin1(family) + u' ' + text).toStdString());
                const double width = QFontMetricsF(font).horizontalAdvance(text);
                const FittedText narrower = measured.fit(text, width - 0.5, TextKeep::End);
                EXPECT_TRUE(narrower.cut || narrower.points < measured.points());
                const FittedText room = measured.fit(text, std::ceil(width), TextKeep::End);
                EXPECT_EQ(room.text, text);
                EXPECT_EQ(room.points, measured.points());
            }
        }
    }
}

// A figure is fitted on screen as laying it out at each size tried would fit it: the same
// size, the same cut and the same width, whole, smaller and cut, in the program's fonts and
// in one that kerns "11", where a figure's characters' advances do not add up.
TEST(FigureFit, AFigureIsFittedAsItsLayoutWouldFitIt) {
    std::vector<QString> figures{QStringLiteral("@499,999,999,999.5"),
                                 QStringLiteral("+@123,456,789,012."), QStringLiteral("\\11,111")};
    for (const Figure& f : kFigures)
        figures.push_back(f.text);
    for (const char* family :
         {"Liberation Mono", "Liberation Sans", "IPAGothic", "IPAPGothic", "Liberation Serif"}) {
        for (const bool bold : {false, true}) {
            QFont font{QString::fromLatin1(family), 9};
            font.setBold(bold);
            const ScreenFont measured(font);
            auto laidOut = [&](const QString& t, double points) {
                QFont f(font);
                f.setPointSizeF(points);
                return QFontMetricsF(f).horizontalAdvance(t);
            };
            for (const QString& text : figures) {
                const double full = laidOut(text, measured.points());
                for (const double share : {1.0, 0.9, 0.75, 0.6, 0.45, 0.3, 0.1}) {
                    SCOPED_TRACE(
                        (QString::fromLatin1(family) + u' ' + text + u' ' + QString::number(share))
                            .toStdString());
                    const FittedText fitted = measured.fit(text, full * share, TextKeep::End);
                    const FittedText expected =
                        fitText(text, full * share, measured.points(), kSmallestScreenPoints,
                                TextKeep::End, laidOut);
                    EXPECT_EQ(fitted.text, expected.text);
                    EXPECT_EQ(fitted.points, expected.points);
                    EXPECT_EQ(fitted.width, expected.width);
                    EXPECT_EQ(measured.widthAt(fitted.text, fitted.points),
                              laidOut(fitted.text, fitted.points));
                }
            }
        }
    }
}

// A password of digits is a figure to look at, but its box keeps hiding it when left: what it
// paints is the same whichever digits it holds.
TEST(FigureFit, APasswordBoxKeepsItsDigitsHidden) {
    QWidget window;
    auto* other = new TextBox(BoxKind::Name, &window);
    auto* box = new TextBox(BoxKind::Name, &window);
    box->setEchoMode(QLineEdit::Password);
    box->setGeometry(0, 30, 100, box->sizeHint().height());
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    auto show = [&](const QString& text) { box->setText(text); };
    const TextInk ones = inkOfText(*box, show, QStringLiteral("1111"));
    EXPECT_FALSE(ones.bounds.isEmpty()); // its dots
    EXPECT_TRUE(inkOfText(*box, show, QStringLiteral("9876")).changed == ones.changed)
        << "its digits are painted";
}
