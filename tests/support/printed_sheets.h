#pragma once
// A printout on each sheet the printer dialog offers, A4 and B5 either way round, and what must
// hold on every one of them: each text on the sheet and clear of every rule and frame, and no
// figure or date cut.
#include "platform/print_recording.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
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

inline const std::vector<SheetChoice> kSheetChoices = {
    {"A4Portrait", lukana::platform::kSheetA4, Orientation::Portrait},
    {"A4Landscape", lukana::platform::kSheetA4, Orientation::Landscape},
    {"B5Portrait", lukana::platform::kSheetB5, Orientation::Portrait},
    {"B5Landscape", lukana::platform::kSheetB5, Orientation::Landscape},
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

// Every figure or date is drawn at points or larger: a table with room to spare in other
// columns gives it to its figures before it draws them smaller than the least size.
inline testing::AssertionResult figuresAndDatesAtLeast(const PrintRecording& recording,
                                                       double points) {
    double inForce = 10;
    for (size_t p = 0; p < recording.pages.size(); ++p)
        for (const PrintCall& call : recording.pages[p]) {
            if (call.op == PrintOp::FontSize)
                inForce = call.args[0];
            if (call.op == PrintOp::Text && inForce < points && readsAsFigureOrDate(call.text))
                return testing::AssertionFailure()
                       << "page " << p + 1 << ": " << call.text.toStdString() << " drawn at "
                       << inForce << " points";
        }
    return testing::AssertionSuccess();
}

} // namespace printed_sheets
