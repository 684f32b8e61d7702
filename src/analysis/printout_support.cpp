/*
 * Turns a report's header texts into printed lines. printPieces cuts a text into QString pieces
 * through splitByCharacters. printHeader draws the title, then the period line, then each piece of
 * the condition line, and passes each line's bottom into the next call so that no line starts
 * above where the one before it ended. ruleClearance converts 20 units of the page's area into the
 * page's own vertical scale.
 */
#include "printout_support.h"

#include "core/headline.h"

#include <algorithm>

namespace lukana {

QStringList printPieces(const std::string& text, int perPiece) {
    QStringList pieces;
    for (const std::string& piece : splitByCharacters(text, perPiece))
        pieces << QString::fromStdString(piece);
    return pieces;
}

namespace {

// A line from place, or lower where the line above ends further down (below: its bottom).
// Returns its bottom.
double headerLine(platform::PageWriter& page, QPointF place, double right, double below,
                  const platform::Heading& text) {
    // y may grow up the page: the line's height then is negative, and lower means less.
    const double height = page.lineHeight();
    // Example: with a line height of 12, place.y 300 and below 310, top is 310. On a page whose y
    // runs upward the height is -12, and min picks the lower of the two instead.
    const double top = height > 0 ? std::max(place.y(), below) : std::min(place.y(), below);
    // A quarter of a digit's width is kept clear before right.
    const double margin = page.textWidth(QStringLiteral("0")) / 4;
    platform::headingBefore(page, place.x(), right - margin, top, text, 12);
    // Top plus the signed line height, so the next call can compare its place against this bottom.
    return top + height;
}

} // namespace

PrintedHeader printHeader(platform::PageWriter& page, const ReportHeader& header,
                          const HeaderPlaces& places, double right) {
    using platform::HeadingPart;
    PrintedHeader printed;
    // The title's own y is passed as below, so the title always stands at its place.
    printed.bottom = headerLine(page, places.title, right, places.title.y(),
                                {{QString::fromStdString(header.title), places.titleKind}});
    printed.bottom = headerLine(page, places.period, right, printed.bottom,
                                {{QString::fromStdString(header.periodLine), HeadingPart::Whole}});
    const QStringList pieces = printPieces(header.conditionLine, 45);
    printed.pieces = static_cast<int>(pieces.size());
    for (int i = 0; i < printed.pieces; ++i) {
        const QPointF place = places.condition + QPointF(0, places.step * i);
        printed.bottom =
            headerLine(page, place, right, printed.bottom, {{pieces[i], HeadingPart::Whole}});
        // Overwritten on each pass, so after the loop it holds the top of the final piece.
        printed.lastPieceTop = printed.bottom - page.lineHeight();
    }
    return printed;
}

double ruleClearance(const platform::PageWriter& page, double pageHeight) {
    // Example: a 4400-high scale on an area 16000 high gives 20 × 4400 / 16000 = 5.5 units.
    return 20 * pageHeight / page.areaTwips().height();
}

} // namespace lukana
