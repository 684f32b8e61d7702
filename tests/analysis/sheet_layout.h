#pragma once
// A recorded printout laid on its sheet: texts as the boxes their font fills, rules, filled boxes
// and pie circles, all in twips from the sheet's top-left corner, and the checks that no text
// leaves the sheet, meets another text, crosses a rule or box, or lies on a pie.
#include "platform/fonts.h"
#include "platform/print_recording.h"
#include "support/ui_script.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sheet_layout {

using lukana::platform::Orientation;
using lukana::platform::PrintCall;
using lukana::platform::PrintOp;
using lukana::platform::PrintRecording;

struct Sheet {
    const char* name;
    lukana::platform::Sheet area; // what a printer draws on, upright
    Orientation orientation;
};

inline const Sheet kSheets[] = {
    {"A4 portrait", lukana::platform::kSheetA4, Orientation::Portrait},
    {"A4 landscape", lukana::platform::kSheetA4, Orientation::Landscape},
    {"B5 portrait", lukana::platform::kSheetB5, Orientation::Portrait},
    {"B5 landscape", lukana::platform::kSheetB5, Orientation::Landscape}};

// Runs one printout on a 150 dpi printer that lays it on the sheet, whatever orientation the
// printout asks for, and records it.
inline PrintRecording printedOn(const Sheet& sheet, const std::function<void()>& print) {
    TestScript script;
    auto recording = std::make_shared<PrintRecording>();
    recording->orientation = sheet.orientation;
    recording->sheet = sheet.area;
    recording->dotsPerInch = 150;
    lukana::platform::setPrintoutHook([&](Orientation, const QString& name) {
        recording->documentName = name;
        return lukana::platform::Printout{
            lukana::platform::Printout::Status::Ready,
            std::make_unique<lukana::platform::RecordingPageWriter>(recording)};
    });
    print();
    EXPECT_TRUE(script.boxes().empty());
    EXPECT_TRUE(recording->ended);
    return *recording;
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
    if (faults.empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (std::size_t i = 0; i < faults.size() && i < 12; ++i)
        failure << "\n" << faults[i];
    if (faults.size() > 12)
        failure << "\n… " << faults.size() - 12 << " more";
    return failure;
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

} // namespace sheet_layout
