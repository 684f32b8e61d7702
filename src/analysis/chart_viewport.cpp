/*
 * A fixed-size white widget stacks three layers: a figure surface drawn only on demand at the
 * bottom, a texts surface above it, and a scroll bar on top. All positions come from a Layout in
 * twips and are converted to pixels by integer division. Each scroll step moves the texts surface
 * by kStepTwips along the layout's scrolling direction, and the figure surface never moves. The
 * scroll range starts empty and can only be scrolled once setScrollMaximum widens it.
 */
#include "chart_viewport.h"

#include "platform/controls/scroll_bar.h"
#include "platform/printing/surface.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lukana {
namespace {

constexpr int kTwips = platform::Surface::kTwipsPerPixel;
constexpr int kStepTwips = 100;

// Each value is divided separately and truncated toward zero, so any remainder smaller than one
// pixel is dropped.
QRect pixels(const QRect& twips) {
    return {twips.x() / kTwips, twips.y() / kTwips, twips.width() / kTwips,
            twips.height() / kTwips};
}

void place(platform::Surface& surface, const QRect& twips) {
    surface.setLeftTwips(twips.x());
    surface.setTopTwips(twips.y());
    surface.setWidthTwips(twips.width());
    surface.setHeightTwips(twips.height());
}

} // namespace

ChartViewport::Layout ChartViewport::rankingLayout() {
    return {Qt::Vertical, QSize(7845, 5145), QRect(120, 0, 7395, 5085), QRect(0, 0, 7545, 5085),
            QRect(7530, 0, 255, 5085)};
}

ChartViewport::Layout ChartViewport::lineLayout() {
    return {Qt::Horizontal, QSize(11835, 2250), QRect(0, 0, 11835, 1995), QRect(0, 0, 11835, 1995),
            QRect(0, 1995, 11835, 255)};
}

ChartViewport::ChartViewport(const Layout& layout, QWidget* parent)
    : QWidget(parent), scrolling_(layout.scrolling), figure_(new platform::Surface(this)),
      texts_(new platform::Surface(this)),
      scrollBar_(new platform::ScrollBar(layout.scrolling, this)) {
    setFixedSize(layout.size / kTwips);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The figure alone lies under the figure with its texts: it is seen only when copied.
    figure_->setDrawnOnDemand(true);
    place(*figure_, layout.figure);
    place(*texts_, layout.texts);
    scrollBar_->setGeometry(pixels(layout.scrollBar));
    scrollBar_->setRange(0, 0);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(1);
    scrollBar_->setTracking(false);
    scrollBar_->onChange([this] { scrolled(); });
    // This stacking order puts the texts over the figure, which hides the figure, and keeps the
    // scroll bar above both so it can still be clicked.
    texts_->raise();
    scrollBar_->raise();
}

// A negative count is clamped to 0, which leaves the range empty.
void ChartViewport::setScrollMaximum(int steps) {
    scrollBar_->setMaximum(std::max(0, steps));
}

void ChartViewport::clear() {
    figure_->clear();
    texts_->clear();
}

void ChartViewport::scrolled() {
    // For example, value 3 gives -300 twips. The position is set absolutely, and value 0 returns
    // to 0, which matches both layouts because their texts rectangles start at 0 on the scrolling
    // axis.
    const int offset = -kStepTwips * scrollBar_->value();
    if (scrolling_ == Qt::Vertical)
        texts_->setTopTwips(offset);
    else
        texts_->setLeftTwips(offset);
}

void copyToClipboard(platform::Surface& surface) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is emptied first so no earlier content stays alongside the image.
    clipboard->clear();
    clipboard->setImage(surface.image());
}

} // namespace lukana
