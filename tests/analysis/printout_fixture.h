#pragma once
// Header texts, rankings and series for the printout tests, and the recording of one printout.
#include "analysis/core/analysis.h"
#include "analysis/printout_support.h"
#include "platform/printing/print_recording.h"
#include "support/printed_text.h"
#include "support/ui_script.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace printout_fixture {

using namespace lukana;
using lukana::platform::PrintRecording;

inline const std::string kTitle = "集客状況レポート";
inline const std::string kPeriod = "【集客状況 2003年 12月 1日～ 2003年 12月 31日 ";
inline const std::string kCondition = " 曜日:全て  客層:全て";
// The detailed customer-type condition: two printed pieces of 45 and 10 characters.
inline const std::string kLongCondition =
    " 曜日:全て  客層:詳細設定  男性: 0人ピタ  女性: 0人ピタ  男児: 0人ピタ  女児: 0人ピタ";

inline ReportHeader header(const std::string& condition = kCondition) {
    return {kTitle, kPeriod, condition};
}

// "k時" labels 1, 2, … in rank order.
inline std::vector<RankingRow> ranking(const std::vector<std::int64_t>& values) {
    std::vector<RankingRow> rows;
    for (std::size_t i = 0; i < values.size(); ++i)
        rows.push_back({int(i) + 1, std::to_string(i + 1) + "時", values[i]});
    return rows;
}

inline std::vector<RankingRow> ranking(int count, std::int64_t value) {
    return ranking(std::vector<std::int64_t>(count, value));
}

// The height of a line of the printing font at points, on a sheet of the recording printer
// scaled to pageHeight units down.
inline double lineHeight(double points, double pageHeight) {
    lukana::platform::RecordingPageWriter page(std::make_shared<PrintRecording>());
    page.setScale({0, 0}, {1, pageHeight});
    page.setFontSize(points);
    return page.lineHeight();
}

// The calls of a page that start with `op` ("fillbox", "line", …).
inline QStringList calls(const PrintRecording& rec, size_t page, const QString& op) {
    return rec.page(page).filter(QRegularExpression(QStringLiteral("^%1 ").arg(op)));
}

struct PrintedLine {
    QString text;
    double points, y, width;
};

// The texts of a page printed with their left edge at x, each with the size it is drawn in.
inline std::vector<PrintedLine> linesAt(const std::vector<lukana::platform::PrintCall>& calls,
                                        double x) {
    std::vector<PrintedLine> lines;
    double points = 0;
    for (const lukana::platform::PrintCall& call : calls) {
        if (call.op == lukana::platform::PrintOp::FontSize)
            points = call.args[0];
        if (call.op == lukana::platform::PrintOp::Text && call.args[0] == x)
            lines.push_back({call.text, points, call.args[1], call.width});
    }
    return lines;
}

// The lines read on, one after the other and blanks aside, as the label's start: all of it, or
// its first characters and "…", then the figure whole.
inline testing::AssertionResult readAsTheStartOf(const std::vector<PrintedLine>& lines,
                                                 const std::string& label,
                                                 const QString& figure = {}) {
    QString read;
    for (const PrintedLine& line : lines)
        read += line.text;
    read.remove(u' ');
    const QString whole = QString::fromStdString(label).remove(u' ');
    const QString name = whole.chopped(QString(figure).remove(u' ').size());
    const QString tail = QString(figure).remove(u' ');
    if (read == whole)
        return testing::AssertionSuccess();
    const qsizetype cut = read.indexOf(u'…');
    if (cut > 0 && read == read.left(cut) + u'…' + tail && name.startsWith(read.left(cut)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << read.toStdString();
}

// Runs one printout on a printer that is chosen and records it.
inline PrintRecording printed(const std::function<void()>& print) {
    TestScript script;
    script.printer(true);
    print();
    EXPECT_TRUE(script.boxes().empty());
    if (script.printouts().size() != 1) {
        ADD_FAILURE() << "no printout";
        return {};
    }
    EXPECT_TRUE(script.printouts()[0].ended);
    return script.printouts()[0];
}

} // namespace printout_fixture
