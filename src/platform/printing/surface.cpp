/*
 * Draws onto a white QImage that the widget shows, in user coordinates held in a DrawingState, and
 * mirrors each call to a recording when one is set. Drawing calls either paint at once through a
 * QPainter and PainterSurface that painter() opens lazily, or, on demand, are kept as steps
 * together with the state they start from, and drawPending() replays them when the picture is
 * painted or taken. Each accepted state change goes into state_, and also to the open painter or
 * else to the kept steps. This lets endPainting() close the painter at any time, and every new
 * picture or painter starts from state_.
 */
#include "platform/printing/surface.h"

#include "platform/text/fonts.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace lukana::platform {

namespace {
// Rounds to the nearest pixel: 1000 twips is 66.67 pixels, so 67. 7 twips gives 0, which callers
// raise to 1 wherever a size must not be empty.
int pixels(int twips) {
    return int(std::lround(double(twips) / Surface::kTwipsPerPixel));
}
} // namespace

Surface::Surface(QWidget* parent) : QWidget(parent) {
    // The picture has the widget's own pixel size, so paintEvent covers every pixel and Qt need
    // not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Even at size 0 a 1 by 1 picture exists, so a painter always has a device.
    resizePicture();
}

Surface::~Surface() {
    // The painter is closed before the image_ it paints on is destroyed.
    endPainting();
}

void Surface::setRecording(std::shared_ptr<PrintRecording> recording) {
    // An empty pointer stops the mirroring.
    recorder_ = recording ? std::make_unique<RecordingPageWriter>(std::move(recording)) : nullptr;
}

void Surface::setDrawnOnDemand(bool onDemand) {
    // The kept steps and a waiting erase are carried out before the flag changes, since afterwards
    // draw() no longer adds to them.
    if (!onDemand) {
        endPainting();
        drawPending();
    }
    onDemand_ = onDemand;
}

void Surface::place() {
    // The position may be negative; width and height are at least one pixel, matching the picture
    // made by resizePicture.
    setGeometry(pixels(left_), pixels(top_), std::max(1, pixels(width_)),
                std::max(1, pixels(height_)));
}

void Surface::setLeftTwips(int twips) {
    left_ = twips;
    place();
}

void Surface::setTopTwips(int twips) {
    top_ = twips;
    place();
}

void Surface::setWidthTwips(int twips) {
    // Compared before clamping, so a negative width set twice rebuilds the picture each time.
    if (twips == width_)
        return;
    width_ = std::max(0, twips);
    resizePicture();
}

void Surface::setHeightTwips(int twips) {
    if (twips == height_)
        return;
    height_ = std::max(0, twips);
    resizePicture();
}

void Surface::resizePicture() {
    // The old painter must let go of the picture before it is replaced.
    endPainting();
    image_ =
        QImage(std::max(1, pixels(width_)), std::max(1, pixels(height_)), QImage::Format_RGB32);
    // 96 dots an inch, so that a point size gives the same text as in the window
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
    erase();
    // Without a scale of the program's own, user units stay twips over the new size, e.g. 3000 by
    // 1500 on a 200 by 100 pixel picture.
    if (!userScale_)
        state_.scaleBottomRight = QPointF(width_, height_);
    place();
    update();
}

// A surface drawn on demand only notes that its picture is to be erased: filling a tall
// picture is most of the cost of drawing it.
void Surface::erase() {
    // The erase would cover whatever the kept steps draw, so they are dropped.
    pending_.clear();
    if (onDemand_) {
        blank_ = true;
        return;
    }
    image_.fill(Qt::white);
    blank_ = false;
}

PainterSurface& Surface::painter() {
    // Opened with the saved state, so a run of calls shares one painter until something ends it.
    if (!surface_)
        beginPainting(state_);
    return *surface_;
}

void Surface::beginPainting(const DrawingState& state) {
    qpainter_ = std::make_unique<QPainter>(&image_);
    // Text is antialiased, but lines and fills keep hard edges.
    qpainter_->setRenderHint(QPainter::Antialiasing, false);
    qpainter_->setRenderHint(QPainter::TextAntialiasing, true);
    // Pen widths are in pixels, and the rectangle spans the whole picture that the scale maps user
    // coordinates onto.
    surface_.emplace(*qpainter_, QRectF(0, 0, image_.width(), image_.height()),
                     PainterSurface::PenUnit::Pixel);
    // textMetrics measures with pageFont() set bold, and the two must give the same face for
    // measured widths to match drawn ones.
    surface_->font().setFamily(QStringLiteral("ＭＳ Ｐゴシック"));
    surface_->font().setBold(true);
    // Replays the whole state, so a painter opened after a pause draws exactly as the one it
    // replaces.
    surface_->setScale(state.scaleTopLeft, state.scaleBottomRight);
    surface_->setFontSize(state.fontPoints);
    surface_->setForeColor(state.foreColor);
    surface_->setLineWidth(state.lineWidth);
    surface_->setFillColor(state.fillColor);
    surface_->setFillSolid(state.fillSolid);
    surface_->setTextPosition(state.position);
}

void Surface::endPainting() {
    // The PainterSurface was built on the QPainter, so it is dropped before the QPainter ends.
    surface_.reset();
    if (qpainter_) {
        qpainter_->end();
        qpainter_.reset();
    }
}

template <typename F> void Surface::draw(F&& step) {
    if (!onDemand_) {
        step(painter());
        return;
    }
    // No painter may stay open while steps are kept, or change() would hand later state changes to
    // it instead of to the kept steps, and the replay would miss them.
    endPainting();
    // The first kept step notes the state the replay starts from; later changes are kept as steps
    // in order.
    if (pending_.empty())
        pendingFrom_ = state_;
    pending_.emplace_back(std::forward<F>(step));
}

template <typename F> void Surface::change(F&& step) {
    // With no painter and no kept steps there is nothing to tell: state_ already holds the change
    // and the next painter starts from it.
    if (surface_)
        step(*surface_);
    else if (!pending_.empty())
        pending_.emplace_back(std::forward<F>(step));
}

void Surface::drawPending() {
    // A waiting erase comes first, even with no kept steps, so a cleared picture shows white.
    if (blank_) {
        image_.fill(Qt::white);
        blank_ = false;
    }
    if (pending_.empty())
        return;
    endPainting();
    // Replays from the state at the first kept step, not from the current one, which may have
    // moved on since.
    beginPainting(pendingFrom_);
    for (const Step& step : pending_)
        step(*surface_);
    pending_.clear();
    // Closed so that the picture is complete and free when it is shown or copied.
    endPainting();
}

void Surface::setScaleBy(double left, double top, double width, double height) {
    setScale(QPointF(left, top), QPointF(left + width, top + height));
}

void Surface::setScale(QPointF topLeft, QPointF bottomRight) {
    // A scale with equal corners has no extent and is ignored, leaving the old one.
    if (bottomRight.x() == topLeft.x() || bottomRight.y() == topLeft.y())
        return;
    state_.scaleTopLeft = topLeft;
    state_.scaleBottomRight = bottomRight;
    // From now on a resize keeps these extents instead of resetting them to twips.
    userScale_ = true;
    change([=](PainterSurface& s) { s.setScale(topLeft, bottomRight); });
    if (recorder_)
        recorder_->setScale(topLeft, bottomRight);
}

void Surface::clear() {
    // An open painter would keep the old text position; closing it makes the next one start from
    // the reset state_.
    endPainting();
    erase();
    state_.position = state_.scaleTopLeft;
    if (recorder_)
        recorder_->clear();
    update();
}

void Surface::refresh() {
    // Closing the painter finishes its drawing, and update() schedules paintEvent, which also
    // draws the kept steps.
    endPainting();
    update();
}

QImage Surface::image() {
    endPainting();
    drawPending();
    return image_;
}

void Surface::paintEvent(QPaintEvent* event) {
    endPainting();
    drawPending();
    QPainter p(this);
    // Only the damaged rectangle is copied, to the same place, since picture and widget share
    // pixel coordinates.
    p.drawImage(event->rect(), image_, event->rect());
}

void Surface::setFontSize(double points) {
    // Zero or negative sizes are ignored.
    if (points <= 0)
        return;
    state_.fontPoints = points;
    change([=](PainterSurface& s) { s.setFontSize(points); });
    if (recorder_)
        recorder_->setFontSize(points);
}

void Surface::text(QPointF topLeft, const QString& text) {
    draw([=](PainterSurface& s) { s.text(topLeft, text); });
    if (recorder_)
        recorder_->text(topLeft, text);
}

// As painter() draws it: the page face in bold. The picture's dots an inch never change.
const QFontMetricsF& Surface::textMetrics() const {
    // Rebuilt only when the size changed; the measures are taken on image_, so they use the
    // picture's dots an inch.
    if (!metrics_ || metricsPoints_ != state_.fontPoints) {
        QFont font = pageFont();
        font.setBold(true);
        font.setPointSizeF(state_.fontPoints);
        metrics_.emplace(font, &image_);
        metricsPoints_ = state_.fontPoints;
    }
    return *metrics_;
}

double Surface::textWidth(const QString& text) const {
    // Pixels to user units: a scale 1000 units wide over a 200 pixel picture gives 5 units a
    // pixel, so a text 40 pixels wide measures 200.
    const double unitsPerPixel =
        (state_.scaleBottomRight.x() - state_.scaleTopLeft.x()) / image_.width();
    return textMetrics().horizontalAdvance(text) * unitsPerPixel;
}

double Surface::lineHeight() const {
    // With y growing upwards the extent is negative, and so is the height returned.
    const double unitsPerPixel =
        (state_.scaleBottomRight.y() - state_.scaleTopLeft.y()) / image_.height();
    return textMetrics().height() * unitsPerPixel;
}

void Surface::setTextPosition(QPointF topLeft) {
    // Not recorded; the recording gets positions only with the texts.
    state_.position = topLeft;
    change([=](PainterSurface& s) { s.setTextPosition(topLeft); });
}

void Surface::print(const QString& text) {
    // Taken before printing, as the recording wants the point where the text began.
    const QPointF at = state_.position;
    // The next position depends on the font as painted: kept steps are drawn first.
    drawPending();
    // Printed at once even on a surface drawn on demand; the next kept drawing closes the painter
    // opened here.
    PainterSurface& s = painter();
    s.print(text);
    // The painter moves the position past the text, and state_ takes it up so that later painters
    // and textPosition() agree.
    state_.position = s.textPosition();
    if (recorder_)
        recorder_->text(at, text);
}

void Surface::setLineWidth(int width) {
    state_.lineWidth = width;
    change([=](PainterSurface& s) { s.setLineWidth(width); });
    if (recorder_)
        recorder_->setLineWidth(width);
}

void Surface::setForeColor(QColor color) {
    state_.foreColor = color;
    change([=](PainterSurface& s) { s.setForeColor(color); });
    if (recorder_)
        recorder_->setForeColor(color);
}

void Surface::setFillColor(QColor color) {
    state_.fillColor = color;
    change([=](PainterSurface& s) { s.setFillColor(color); });
    if (recorder_)
        recorder_->setFillColor(color);
}

void Surface::setFillSolid(bool solid) {
    state_.fillSolid = solid;
    change([=](PainterSurface& s) { s.setFillSolid(solid); });
    if (recorder_)
        recorder_->setFillSolid(solid);
}

void Surface::line(QPointF from, QPointF to) {
    // Each drawing call goes to the picture, now or kept, and then to the recording.
    draw([=](PainterSurface& s) { s.line(from, to); });
    if (recorder_)
        recorder_->line(from, to);
}

void Surface::line(QPointF from, QPointF to, QColor color) {
    draw([=](PainterSurface& s) { s.line(from, to, color); });
    if (recorder_)
        recorder_->line(from, to, color);
}

void Surface::box(QPointF corner, QPointF opposite) {
    draw([=](PainterSurface& s) { s.box(corner, opposite); });
    if (recorder_)
        recorder_->box(corner, opposite);
}

void Surface::filledBox(QPointF corner, QPointF opposite, QColor color) {
    draw([=](PainterSurface& s) { s.filledBox(corner, opposite, color); });
    if (recorder_)
        recorder_->filledBox(corner, opposite, color);
}

void Surface::pie(QPointF centre, double radius, double start, double end) {
    draw([=](PainterSurface& s) { s.pie(centre, radius, start, end); });
    if (recorder_)
        recorder_->pie(centre, radius, start, end);
}

} // namespace lukana::platform
