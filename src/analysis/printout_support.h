#pragma once
// What the four printouts of an analysis share: their header texts, the name a printout to a
// file proposes, the chart printouts' failure message and the cutting of texts into pieces.
#include "platform/printing/print_fit.h"
#include "platform/printing/printer.h"

#include <QString>
#include <QStringList>

#include <string>

namespace lukana {

// The header texts as they stand when the printout is asked for.
struct ReportHeader {
    std::string title; // the report title; the line printout's carries the key title behind it
    std::string periodLine;
    std::string conditionLine; // with the detailed condition when the customer type asks for it
    std::string fileName = {}; // proposed for a printout to a file; empty: the title

    QString documentName() const {
        return QString::fromStdString(fileName.empty() ? title : fileName);
    }
};

// The bar and line printouts end their failure message with "。"; the others say
// platform::kPrinterMissing.
inline const platform::PrintoutOptions kChartPrintoutOptions{
    .failureMessage = QStringLiteral("プリンターが接続されていません。")};

// The text in pieces of at most perPiece characters; an empty text is one empty piece.
QStringList printPieces(const std::string& text, int perPiece);

// Where a chart printout puts its header, at 12 points: the title, the period line and the
// condition line's pieces of 45 characters, piece i at condition + (0, step × i).
struct HeaderPlaces {
    QPointF title;
    QPointF period;
    QPointF condition;
    double step;
    platform::HeadingPart::Kind titleKind = platform::HeadingPart::Whole;
};

struct PrintedHeader {
    int pieces = 0;          // of the condition line
    double lastPieceTop = 0; // where its last piece stands
    double bottom = 0;       // of the last line
};

// The header lines, each at its place or lower where the line above reaches further down the
// page, drawn smaller where they are wider than the room before right. The page is at 12
// points when called and again on return.
PrintedHeader printHeader(platform::PageWriter& page, const ReportHeader& header,
                          const HeaderPlaces& places, double right);

// The room a text keeps from a rule beside it, a point, in vertical units of a page that is
// pageHeight of them high: clear of the widest pen a printout draws rules with.
double ruleClearance(const platform::PageWriter& page, double pageHeight);

} // namespace lukana
