#pragma once
// A printout on each sheet the printer dialog offers, A4, B5 and A5 either way round, recorded at
// 150 dpi, and what must hold on every one of them: each text on the sheet, clear of every rule,
// frame, bar, pie and other text, large enough to read, and no figure or date cut.
#include "platform/printing/print_recording.h"
#include "platform/text/fonts.h"
#include "support/ui_script.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace printed_sheets {

using lukana::platform::Orientation;
using lukana::platform::PrintCall;
using lukana::platform::PrintOp;
using lukana::platform::PrintRecording;
using lukana::platform::Sheet;

struct SheetChoice {
    const char* name;
    Sheet sheet;
    Orientation orientation;
};

inline void PrintTo(const SheetChoice& choice, std::ostream* os) {
    *os << choice.name;
}

// Success without faults; else the first twelve of them, and how many more.
inline testing::AssertionResult faultsFound(const std::vector<std::string>& faults) {
    if (faults.empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (std::size_t i = 0; i < faults.size() && i < 12; ++i)
        failure << "\n" << faults[i];
    if (faults.size() > 12)
        failure << "\n… " << faults.size() - 12 << " more";
    return failure;
}

// Runs one printout on a printer of 150 dpi with the sheet chosen in the dialog, whatever
// orientation the printout asks for, and records it.
inline PrintRecording printedOn(const SheetChoice& choice, const std::function<void()>& print) {
    TestScript script;
    script.printerAt(150, choice.sheet, choice.orientation);
    print();
    EXPECT_TRUE(script.boxes().empty());
    if (script.printouts().size() != 1) {
        ADD_FAILURE() << script.printouts().size() << " printouts";
        return {};
    }
    EXPECT_TRUE(script.printouts()[0].ended);
    return script.printouts()[0];
}

// JIS B5, the B5 of Japanese stationery, inside the same margins as the others.
inline constexpr Sheet kSheetJisB5{(182 - 7) / 25.4, (257 - 7) / 25.4};
// A5, the smallest sheet the dialog offers, inside the same margins.
inline constexpr Sheet kSheetA5{(148 - 7) / 25.4, (210 - 7) / 25.4};

inline const std::vector<SheetChoice> kSheetChoices = {
    {"A4Portrait", lukana::platform::kSheetA4, Orientation::Portrait},
    {"A4Landscape", lukana::platform::kSheetA4, Orientation::Landscape},
    {"B5Portrait", lukana::platform::kSheetB5, Orientation::Portrait},
    {"B5Landscape", lukana::platform::kSheetB5, Orientation::Landscape},
    {"JisB5Portrait", kSheetJisB5, Orientation::Portrait},
    {"JisB5Landscape", kSheetJisB5, Orientation::Landscape},
    {"A5Portrait", kSheetA5, Orientation::Portrait},
    {"A5Landscape", kSheetA5, Orientation::Landscape},
};

// Every text lies on its sheet, in the scale set last, and no rule or edge of a box runs
// through it or touches its right or bottom edge: not a vertical one from after its left edge
// to its right over its line's height, nor a horizontal one from below its top to the foot of
// its line over its width.
inline testing::AssertionResult textsClearOfRules(const PrintRecording& recording) {
    struct Segment {
        double at, from, to; // x of a vertical one from y to y, or y of a horizontal one
    };
    std::vector<std::string> faults;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (size_t p = 0; p < recording.pages.size(); ++p) {
        std::vector<Segment> verticals, horizontals;
        for (const PrintCall& call : recording.pages[p]) {
            if (call.op != PrintOp::Line && call.op != PrintOp::Box)
                continue;
            const double x0 = std::min(call.args[0], call.args[2]);
            const double x1 = std::max(call.args[0], call.args[2]);
            const double y0 = std::min(call.args[1], call.args[3]);
            const double y1 = std::max(call.args[1], call.args[3]);
            if (call.op == PrintOp::Box || x0 == x1)
                verticals.insert(verticals.end(), {{x0, y0, y1}, {x1, y0, y1}});
            if (call.op == PrintOp::Box || y0 == y1)
                horizontals.insert(horizontals.end(), {{y0, x0, x1}, {y1, x0, x1}});
        }
        for (const PrintCall& call : recording.pages[p]) {
            if (call.op == PrintOp::Scale) {
                left = std::min(call.args[0], call.args[2]);
                right = std::max(call.args[0], call.args[2]);
                top = std::min(call.args[1], call.args[3]);
                bottom = std::max(call.args[1], call.args[3]);
            }
            if (call.op != PrintOp::Text)
                continue;
            const double x0 = call.args[0], x1 = x0 + call.width;
            const double y0 = call.args[1], y1 = y0 + call.height;
            const std::string where = "page " + std::to_string(p + 1) + ": " +
                                      call.text.toStdString() + " at " + std::to_string(x0) + "," +
                                      std::to_string(y0) + " to " + std::to_string(x1) + "," +
                                      std::to_string(y1);
            if (x0 < left || x1 > right || y0 < top || y1 > bottom)
                faults.push_back(where + " off the sheet");
            for (const Segment& s : verticals)
                if (s.at > x0 && s.at <= x1 && s.from < y1 && s.to > y0) {
                    faults.push_back(where + " across the rule at x " + std::to_string(s.at));
                    break;
                }
            for (const Segment& s : horizontals)
                if (s.at > y0 && s.at <= y1 && s.from < x1 && s.to > x0) {
                    faults.push_back(where + " across the rule at y " + std::to_string(s.at));
                    break;
                }
        }
    }
    if (faults.empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const std::string& fault : faults)
        failure << "\n" << fault;
    return failure;
}

// A vertical line that starts where others end, as a totals line's under its table, stands
// where one of them stands: no rule below the table but under a rule of the table.
inline testing::AssertionResult rulesContinueTheTable(const PrintRecording& recording) {
    struct Vertical {
        double x, top, bottom;
    };
    for (size_t p = 0; p < recording.pages.size(); ++p) {
        std::vector<Vertical> lines;
        for (const PrintCall& call : recording.pages[p])
            if (call.op == PrintOp::Line && call.args[0] == call.args[2])
                lines.push_back({call.args[0], std::min(call.args[1], call.args[3]),
                                 std::max(call.args[1], call.args[3])});
        for (const Vertical& line : lines) {
            bool below = false, continued = false;
            for (const Vertical& above : lines)
                if (above.bottom == line.top) {
                    below = true;
                    continued = continued || above.x == line.x;
                }
            if (below && !continued)
                return testing::AssertionFailure()
                       << "page " << p + 1 << ": the rule at x " << line.x << " from y " << line.top
                       << " continues none of the table above";
        }
    }
    return testing::AssertionSuccess();
}

// A figure, date or time as printed: digits among signs, yen marks, separators and blanks.
inline bool readsAsFigureOrDate(const QString& text) {
    static const QRegularExpression figure(
        QStringLiteral("^[-+¥\\\\@,./: ]*[0-9][-+¥\\\\@0-9,./: ]*$"));
    return figure.match(text).hasMatch();
}

// No text printed is a figure or date cut with "…" ("¥…12,345", "26/ 1…"), and each of whole
// is printed as it is.
inline testing::AssertionResult figuresAndDatesWhole(const PrintRecording& recording,
                                                     const QStringList& whole) {
    QStringList unseen = whole, cut;
    for (const std::vector<PrintCall>& calls : recording.pages)
        for (const PrintCall& call : calls) {
            if (call.op != PrintOp::Text)
                continue;
            unseen.removeAll(call.text);
            if (call.text.contains(u'…') && readsAsFigureOrDate(QString(call.text).remove(u'…')))
                cut << call.text;
        }
    if (unseen.isEmpty() && cut.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "cut: " << cut.join(" | ").toStdString()
           << "; not printed whole: " << unseen.join(" | ").toStdString();
}

// Every text is drawn at points or larger.
inline testing::AssertionResult textsAtLeast(const PrintRecording& recording, double points) {
    double inForce = 10;
    std::vector<std::string> faults;
    for (size_t p = 0; p < recording.pages.size(); ++p)
        for (const PrintCall& call : recording.pages[p]) {
            if (call.op == PrintOp::FontSize)
                inForce = call.args[0];
            if (call.op == PrintOp::Text && inForce < points && !call.text.trimmed().isEmpty())
                faults.push_back("page " + std::to_string(p + 1) + ": " + call.text.toStdString() +
                                 " drawn at " + std::to_string(inForce) + " points");
        }
    return faultsFound(faults);
}

// Every figure or date is drawn at one size: a table too wide for its figures draws them all
// smaller alike, none squeezed for another to stay larger.
inline testing::AssertionResult figuresAndDatesAlike(const PrintRecording& recording) {
    double inForce = 10, first = 0;
    QString firstText;
    for (size_t p = 0; p < recording.pages.size(); ++p)
        for (const PrintCall& call : recording.pages[p]) {
            if (call.op == PrintOp::FontSize)
                inForce = call.args[0];
            if (call.op != PrintOp::Text || !readsAsFigureOrDate(call.text))
                continue;
            if (firstText.isEmpty()) {
                first = inForce;
                firstText = call.text;
            } else if (inForce != first) {
                return testing::AssertionFailure()
                       << "page " << p + 1 << ": " << call.text.toStdString() << " drawn at "
                       << inForce << " points, " << firstText.toStdString() << " at " << first;
            }
        }
    return testing::AssertionSuccess();
}

// Each of texts is drawn, and every time at the size of the figures and dates: the table's
// own.
inline testing::AssertionResult drawnAtTheFiguresSize(const PrintRecording& recording,
                                                      const QStringList& texts) {
    double inForce = 10, figures = 0;
    std::vector<std::pair<QString, double>> drawn;
    for (const std::vector<PrintCall>& calls : recording.pages)
        for (const PrintCall& call : calls) {
            if (call.op == PrintOp::FontSize)
                inForce = call.args[0];
            if (call.op != PrintOp::Text)
                continue;
            if (figures == 0 && readsAsFigureOrDate(call.text))
                figures = inForce;
            if (texts.contains(call.text))
                drawn.emplace_back(call.text, inForce);
        }
    std::vector<std::string> faults;
    for (const QString& text : texts)
        if (std::none_of(drawn.begin(), drawn.end(),
                         [&](const auto& d) { return d.first == text; }))
            faults.push_back(text.toStdString() + " not drawn");
    for (const auto& [text, points] : drawn)
        if (points != figures)
            faults.push_back(text.toStdString() + " drawn at " + std::to_string(points) +
                             " points, the figures at " + std::to_string(figures));
    return faultsFound(faults);
}

// Wherever names start at the same x, as in a column, they are drawn at one size, whole or cut
// after their start with "…". The recording must hold a column of two different names.
inline testing::AssertionResult namesOfAColumnAlike(const PrintRecording& recording,
                                                    const QStringList& names) {
    auto isName = [&](const QString& text) {
        return names.contains(text) ||
               (text.endsWith(u'…') &&
                std::any_of(names.begin(), names.end(),
                            [&](const QString& n) { return n.startsWith(text.chopped(1)); }));
    };
    struct Drawn {
        QString text;
        double x, points;
    };
    std::vector<Drawn> drawn;
    double inForce = 10;
    for (const std::vector<PrintCall>& calls : recording.pages)
        for (const PrintCall& call : calls) {
            if (call.op == PrintOp::FontSize)
                inForce = call.args[0];
            if (call.op == PrintOp::Text && isName(call.text))
                drawn.push_back({call.text, call.args[0], inForce});
        }
    bool twoNames = false;
    std::vector<std::string> faults;
    for (const Drawn& a : drawn)
        for (const Drawn& b : drawn)
            if (a.x == b.x && a.text != b.text) {
                twoNames = true;
                if (a.points > b.points)
                    faults.push_back(a.text.toStdString() + " drawn at " +
                                     std::to_string(a.points) + " points, " + b.text.toStdString() +
                                     " at " + std::to_string(b.points));
            }
    if (!twoNames)
        faults.push_back("no column of two different names");
    return faultsFound(faults);
}

// A text drawn smaller than another of its row is centred on the same line: wherever two texts
// of different heights overlap from top to foot, their middles are at one height.
inline testing::AssertionResult smallerTextsCentredInTheirRow(const PrintRecording& recording) {
    std::vector<std::string> faults;
    for (size_t p = 0; p < recording.pages.size(); ++p) {
        std::vector<const PrintCall*> texts;
        for (const PrintCall& call : recording.pages[p])
            if (call.op == PrintOp::Text)
                texts.push_back(&call);
        for (const PrintCall* a : texts)
            for (const PrintCall* b : texts) {
                if (a->height <= b->height * 1.01 || a->args[1] + a->height <= b->args[1] ||
                    b->args[1] + b->height <= a->args[1])
                    continue;
                const double off = (b->args[1] + b->height / 2) - (a->args[1] + a->height / 2);
                if (std::abs(off) > a->height * 0.01)
                    faults.push_back("page " + std::to_string(p + 1) + ": " +
                                     b->text.toStdString() + " off the middle of " +
                                     a->text.toStdString() + "'s line by " + std::to_string(off));
            }
    }
    return faultsFound(faults);
}

// Every name cut with "…" keeps at least that many characters before it.
inline testing::AssertionResult cutNamesKeep(const PrintRecording& recording, int characters) {
    std::vector<std::string> faults;
    for (const std::vector<PrintCall>& calls : recording.pages)
        for (const PrintCall& call : calls) {
            const qsizetype cut = call.text.indexOf(u'…');
            if (call.op == PrintOp::Text && cut >= 0 && cut < characters)
                faults.push_back(call.text.toStdString());
        }
    return faultsFound(faults);
}

struct PlacedText {
    QString text;
    QRectF box;
};

struct Circle {
    QPointF centre;
    double radius;
};

// A line in the pen colour or the edge of a box, as wide as its pen.
struct Rule {
    QLineF line;
    double halfPen;
};

struct LaidPage {
    std::vector<PlacedText> texts;
    std::vector<Rule> rules;
    std::vector<QRectF> fills;
    std::vector<Circle> pies;
};

// The printing font at 150 dpi, its measures in twips.
inline QFontMetricsF metricsAt(double points) {
    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = int(std::lround(150 / 0.0254));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    QFont font = lukana::platform::pageFont();
    font.setPointSizeF(points);
    return QFontMetricsF(font, &device);
}
constexpr double kTwipsPerDot = 1440.0 / 150;

// The box a text fills, but for the blanks at its ends, which leave no ink.
inline QRectF textBox(const QString& text, QPointF topLeft, double width, double points) {
    const QFontMetricsF metrics = metricsAt(points);
    const qsizetype lead = text.size() - QString(text).remove(QRegularExpression("^ +")).size();
    const qsizetype trail = text.size() - QString(text).remove(QRegularExpression(" +$")).size();
    const double blank = metrics.horizontalAdvance(u' ') * kTwipsPerDot;
    return QRectF(topLeft, QSizeF(width, metrics.height() * kTwipsPerDot))
        .adjusted(blank * double(lead), 0, -blank * double(trail), 0);
}

inline QSizeF sheetTwips(const PrintRecording& rec) {
    return {rec.pageWidthTwips(), rec.pageHeightTwips()};
}

inline std::vector<LaidPage> laidOut(const PrintRecording& rec) {
    const QSizeF sheet = sheetTwips(rec);
    std::vector<LaidPage> pages;
    QPointF origin;
    double perTwipX = 1, perTwipY = 1, points = 10, halfPen = 0;
    const auto at = [&](double x, double y) {
        return QPointF((x - origin.x()) / perTwipX, (y - origin.y()) / perTwipY);
    };
    for (const std::vector<PrintCall>& calls : rec.pages) {
        LaidPage& page = pages.emplace_back();
        for (const PrintCall& c : calls) {
            const std::vector<double>& a = c.args;
            switch (c.op) {
            case PrintOp::Scale:
                origin = {a[0], a[1]};
                perTwipX = (a[2] - a[0]) / sheet.width();
                perTwipY = (a[3] - a[1]) / sheet.height();
                break;
            case PrintOp::FontSize:
                points = a[0];
                break;
            case PrintOp::LineWidth: // tenths of a millimetre
                halfPen = a[0] * 1440 / 254 / 2;
                break;
            case PrintOp::Text:
                page.texts.push_back(
                    {c.text, textBox(c.text, at(a[0], a[1]), c.width / perTwipX, points)});
                break;
            case PrintOp::Line:
                if (a.size() == 4)
                    page.rules.push_back({QLineF(at(a[0], a[1]), at(a[2], a[3])), halfPen});
                break;
            case PrintOp::Box: {
                const QRectF r = QRectF(at(a[0], a[1]), at(a[2], a[3])).normalized();
                for (const QLineF& edge :
                     {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                      QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())})
                    page.rules.push_back({edge, halfPen});
                break;
            }
            case PrintOp::FilledBox:
                page.fills.push_back(QRectF(at(a[0], a[1]), at(a[2], a[3])).normalized());
                break;
            case PrintOp::Pie:
                page.pies.push_back({at(a[0], a[1]), std::abs(a[2] / perTwipX)});
                break;
            default:
                break;
            }
        }
    }
    return pages;
}

// Strictly inside, by more than a rounding: texts and rules may touch.
constexpr double kTouch = 0.01;
inline bool overlaps(const QRectF& a, const QRectF& b) {
    return a.left() + kTouch < b.right() && b.left() + kTouch < a.right() &&
           a.top() + kTouch < b.bottom() && b.top() + kTouch < a.bottom();
}

inline bool crosses(const Rule& rule, const QRectF& r) {
    const QRectF span = QRectF(rule.line.p1(), rule.line.p2())
                            .normalized()
                            .adjusted(-rule.halfPen, -rule.halfPen, rule.halfPen, rule.halfPen);
    return overlaps(span, r);
}

inline bool onCircle(const Circle& c, const QRectF& r) {
    const double dx = c.centre.x() - std::clamp(c.centre.x(), r.left(), r.right());
    const double dy = c.centre.y() - std::clamp(c.centre.y(), r.top(), r.bottom());
    return std::sqrt(dx * dx + dy * dy) + kTouch < c.radius;
}

inline std::string named(const PlacedText& t) {
    return "\"" + t.text.toStdString() + "\" " + std::to_string(int(t.box.left())) + "," +
           std::to_string(int(t.box.top())) + " " + std::to_string(int(t.box.width())) + "x" +
           std::to_string(int(t.box.height()));
}

// Every text lies on the sheet, apart from every other text, with no rule (axes and frames as
// well as a table's lines) through it, outside filled boxes and off the pie.
inline testing::AssertionResult textsApartOnTheSheet(const PrintRecording& rec) {
    const QRectF sheet(QPointF(), sheetTwips(rec));
    const std::vector<LaidPage> pages = laidOut(rec);
    std::vector<std::string> faults;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const LaidPage& page = pages[p];
        const std::string on = "page " + std::to_string(p + 1) + ": ";
        for (std::size_t i = 0; i < page.texts.size(); ++i) {
            const PlacedText& t = page.texts[i];
            if (t.text.trimmed().isEmpty())
                continue;
            if (!sheet.contains(t.box))
                faults.push_back(on + named(t) + " off the sheet");
            for (std::size_t j = i + 1; j < page.texts.size(); ++j)
                if (!page.texts[j].text.trimmed().isEmpty() && overlaps(t.box, page.texts[j].box))
                    faults.push_back(on + named(t) + " meets " + named(page.texts[j]));
            for (const Rule& rule : page.rules)
                if (crosses(rule, t.box)) {
                    faults.push_back(on + "a rule runs through " + named(t));
                    break;
                }
            for (const QRectF& fill : page.fills)
                if (overlaps(fill, t.box)) {
                    faults.push_back(on + named(t) + " on a filled box");
                    break;
                }
            for (const Circle& pie : page.pies)
                if (onCircle(pie, t.box)) {
                    faults.push_back(on + named(t) + " on the pie");
                    break;
                }
        }
    }
    return faultsFound(faults);
}

// The pies of every page lie on the sheet.
inline testing::AssertionResult piesOnTheSheet(const PrintRecording& rec) {
    const QRectF sheet(QPointF(), sheetTwips(rec));
    for (const LaidPage& page : laidOut(rec))
        for (const Circle& c : page.pies) {
            const QRectF bounds(c.centre - QPointF(c.radius, c.radius),
                                QSizeF(2 * c.radius, 2 * c.radius));
            if (!sheet.contains(bounds))
                return testing::AssertionFailure()
                       << "a pie of radius " << c.radius << " at " << c.centre.x() << ","
                       << c.centre.y() << " off the sheet " << sheet.width() << "x"
                       << sheet.height();
        }
    return testing::AssertionSuccess();
}

} // namespace printed_sheets
