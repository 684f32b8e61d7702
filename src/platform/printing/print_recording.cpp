/*
 * Records a printout instead of printing it. RecordingPageWriter turns each PageWriter call into a
 * PrintCall and appends it to the last page of a shared PrintRecording, and PrintCall::toString
 * renders those calls as short text lines for comparison. Every call, new pages and the end
 * included, passes through proceed. That counts the call and refuses it once the writer has
 * failed, the recording has ended or been aborted, or the chosen failing call is reached. setScale
 * fixes the origin and units per twip that text measuring and print's line advance use. Texts are
 * measured on a one-pixel image at the recording's resolution.
 */
#include "platform/printing/print_recording.h"

#include "platform/text/fonts.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <map>

namespace lukana::platform {

namespace {
// Gives "x,y" from args[i] and args[i + 1] with up to 10 significant digits, so the caller must
// have both in range.
QString point(const std::vector<double>& args, size_t i) {
    return QStringLiteral("%1,%2").arg(args[i], 0, 'g', 10).arg(args[i + 1], 0, 'g', 10);
}
QString number(double value) {
    return QString::number(value, 'g', 10);
}
QString colour(const std::vector<double>& args, size_t i) {
    return QStringLiteral("%1,%2,%3")
        .arg(number(args[i]), number(args[i + 1]), number(args[i + 2]));
}
// Appends red, green and blue, so a coloured line carries seven numbers: four coordinates and
// three colour parts.
std::vector<double> withColour(std::vector<double> args, QColor color) {
    args.insert(args.end(), {double(color.red()), double(color.green()), double(color.blue())});
    return args;
}
// A paint device of that many dots an inch, as fonts measure on a printer.
const QImage& deviceAt(int dotsPerInch) {
    // One image per resolution, created on first use; std::map nodes never move, so returned
    // references stay valid.
    static std::map<int, QImage> devices;
    auto [at, added] = devices.try_emplace(dotsPerInch, 1, 1, QImage::Format_Mono);
    if (added) {
        // For example, 1200 dots an inch divided by 0.0254 gives 47244.09, rounded to 47244 dots a
        // metre.
        const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
        at->second.setDotsPerMeterX(dotsPerMetre);
        at->second.setDotsPerMeterY(dotsPerMetre);
    }
    return at->second;
}
} // namespace

QString PrintCall::toString() const {
    switch (op) {
    case PrintOp::Scale:
        return QStringLiteral("scale %1 %2").arg(point(args, 0), point(args, 2));
    case PrintOp::FontSize:
        return QStringLiteral("font %1").arg(args[0], 0, 'g', 10);
    case PrintOp::Text:
        return QStringLiteral("text %1 %2").arg(point(args, 0), text);
    case PrintOp::LineWidth:
        return QStringLiteral("width %1").arg(args[0], 0, 'g', 10);
    case PrintOp::Line:
        // Seven numbers means the coloured overload of line made the call.
        if (args.size() == 7)
            return QStringLiteral("line %1 %2 %3")
                .arg(point(args, 0), point(args, 2), colour(args, 4));
        return QStringLiteral("line %1 %2").arg(point(args, 0), point(args, 2));
    case PrintOp::Box:
        return QStringLiteral("box %1 %2").arg(point(args, 0), point(args, 2));
    case PrintOp::ForeColor:
        return QStringLiteral("fore %1").arg(colour(args, 0));
    case PrintOp::FillColor:
        return QStringLiteral("fill %1").arg(colour(args, 0));
    case PrintOp::FillSolid:
        return QStringLiteral("solid %1").arg(number(args[0]));
    case PrintOp::FilledBox:
        return QStringLiteral("fillbox %1 %2 %3")
            .arg(point(args, 0), point(args, 2), colour(args, 4));
    case PrintOp::Pie:
        return QStringLiteral("pie %1 %2 %3 %4")
            .arg(point(args, 0), number(args[2]), number(args[3]), number(args[4]));
    case PrintOp::Clear:
        return QStringLiteral("clear");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// An index past the last page gives an empty list.
QStringList PrintRecording::page(size_t index) const {
    QStringList out;
    if (index < pages.size())
        for (const PrintCall& call : pages[index])
            out << call.toString();
    return out;
}

QStringList PrintRecording::texts(size_t index) const {
    QStringList out;
    if (index < pages.size())
        for (const PrintCall& call : pages[index])
            if (call.op == PrintOp::Text)
                out << QStringLiteral("%1 %2").arg(point(call.args, 0), call.text);
    return out;
}

double PrintRecording::pageWidthTwips() const {
    // A landscape page swaps the sheet's sides. A4 portrait is 203 / 25.4 ≈ 7.992 inches wide,
    // times 1440 ≈ 11509 twips.
    return (orientation == Orientation::Portrait ? sheet.width : sheet.height) * 1440.0;
}
double PrintRecording::pageHeightTwips() const {
    return (orientation == Orientation::Portrait ? sheet.height : sheet.width) * 1440.0;
}

RecordingPageWriter::RecordingPageWriter(std::shared_ptr<PrintRecording> recording, int failAtCall)
    : recording_(std::move(recording)), failAtCall_(failAtCall) {}

// Refused calls do not advance attempted_. The failing call is counted as attempted but not in
// recording_->calls, and every later call is refused.
bool RecordingPageWriter::proceed() {
    if (failed_ || recording_->ended || recording_->aborted)
        return false;
    // A failAtCall_ of 0 or less never matches, because attempted_ is at least 1 here.
    if (++attempted_ == failAtCall_) {
        failed_ = true;
        return false;
    }
    ++recording_->calls;
    return true;
}

void RecordingPageWriter::record(PrintOp op, std::vector<double> args, const QString& text,
                                 double width, double height) {
    // pages starts with one empty page, so back() always has a page to append to.
    if (proceed())
        recording_->pages.back().push_back({op, std::move(args), text, width, height});
}

void RecordingPageWriter::setScale(QPointF topLeft, QPointF bottomRight) {
    record(PrintOp::Scale, {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()});
    // A degenerate scale is still recorded but keeps the previous mapping, so the units per twip
    // never become zero.
    if (bottomRight.y() != topLeft.y() && bottomRight.x() != topLeft.x()) {
        origin_ = topLeft;
        // For a scale of 0,0 to 1020,4800 on a portrait A4 sheet, this gives 1020 / 11509 ≈ 0.0886
        // units per twip.
        unitsPerTwipX_ = (bottomRight.x() - topLeft.x()) / recording_->pageWidthTwips();
        unitsPerTwipY_ = (bottomRight.y() - topLeft.y()) / recording_->pageHeightTwips();
    }
}
QSizeF RecordingPageWriter::areaTwips() const {
    return {recording_->pageWidthTwips(), recording_->pageHeightTwips()};
}
void RecordingPageWriter::setFontSize(double points) {
    record(PrintOp::FontSize, {points});
    if (points > 0)
        fontPoints_ = points;
}
void RecordingPageWriter::print(const QString& text) {
    this->text(position_, text);
    // The position moves even when the text was refused. At 10 points a line is 10 × 1.2 × 20 =
    // 240 twips, scaled into user units, and x returns to the origin.
    position_ = QPointF(origin_.x(), position_.y() + fontPoints_ * 1.2 * 20 * unitsPerTwipY_);
}
void RecordingPageWriter::text(QPointF topLeft, const QString& text) {
    // The height is made positive because unitsPerTwipY_ is negative when the scale's y runs
    // upward.
    record(PrintOp::Text, {topLeft.x(), topLeft.y()}, text, textWidth(text),
           std::abs(lineHeight()));
}
QFontMetricsF RecordingPageWriter::metrics() const {
    QFont font = pageFont();
    font.setPointSizeF(fontPoints_);
    // A resolution of zero or less falls back to 1200, the same fallback twipsPerDot uses, so
    // measuring and converting agree.
    return QFontMetricsF(font,
                         &deviceAt(recording_->dotsPerInch > 0 ? recording_->dotsPerInch : 1200));
}
double RecordingPageWriter::twipsPerDot() const {
    // At 1200 dots an inch, one dot is 1.2 twips.
    return 1440.0 / (recording_->dotsPerInch > 0 ? recording_->dotsPerInch : 1200);
}
double RecordingPageWriter::textWidth(const QString& text) const {
    // The width goes from dots to twips and then to user units.
    return metrics().horizontalAdvance(text) * twipsPerDot() * unitsPerTwipX_;
}
double RecordingPageWriter::lineHeight() const {
    return metrics().height() * twipsPerDot() * unitsPerTwipY_;
}
void RecordingPageWriter::setLineWidth(int width) {
    record(PrintOp::LineWidth, {double(width)});
}
void RecordingPageWriter::setForeColor(QColor color) {
    record(PrintOp::ForeColor, withColour({}, color));
}
void RecordingPageWriter::setFillColor(QColor color) {
    record(PrintOp::FillColor, withColour({}, color));
}
void RecordingPageWriter::setFillSolid(bool solid) {
    record(PrintOp::FillSolid, {solid ? 1.0 : 0.0});
}
void RecordingPageWriter::line(QPointF from, QPointF to) {
    record(PrintOp::Line, {from.x(), from.y(), to.x(), to.y()});
}
void RecordingPageWriter::line(QPointF from, QPointF to, QColor color) {
    record(PrintOp::Line, withColour({from.x(), from.y(), to.x(), to.y()}, color));
}
void RecordingPageWriter::box(QPointF corner, QPointF opposite) {
    record(PrintOp::Box, {corner.x(), corner.y(), opposite.x(), opposite.y()});
}
void RecordingPageWriter::filledBox(QPointF corner, QPointF opposite, QColor color) {
    record(PrintOp::FilledBox,
           withColour({corner.x(), corner.y(), opposite.x(), opposite.y()}, color));
}
void RecordingPageWriter::pie(QPointF centre, double radius, double start, double end) {
    record(PrintOp::Pie, {centre.x(), centre.y(), radius, start, end});
}
void RecordingPageWriter::clear() {
    record(PrintOp::Clear, {});
}

void RecordingPageWriter::newPage() {
    if (proceed())
        recording_->pages.emplace_back();
}

void RecordingPageWriter::endDocument() {
    if (proceed())
        recording_->ended = true;
}

void RecordingPageWriter::abort() {
    // abort is not counted, cannot fail, and has no effect once the document has ended.
    if (!recording_->ended)
        recording_->aborted = true;
}

} // namespace lukana::platform
