/*
 * Draws and scrolls a table of text cells, with fixed rows at the top and fixed columns at the
 * left that stay put while the rest scroll. Rows are held in rows_ and texts_, a flat row-major
 * array of cols_ strides. When a row source is set, only the fixed rows are held and the rest are
 * read from the source. Sizes are given in twips and kept in pixels. Every change of shape ends in
 * shapeChanged, which keeps the current cell and the view inside the grid; a Filling guard holds
 * that work back until its outermost end. Two grids can share their sideways scrolling. A left
 * press and release runs the click handler, and whatever afterThisClick queued runs after it.
 */
#include "platform/grid/grid.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace lukana::platform {
namespace {

// The text's inset from each side of a cell; the room left for the text is the width less twice
// this and the one pixel of the right rule.
constexpr int kTextMarginPx = 2;

using Size = std::function<int(int)>;

// The sizes of [from, to) added up; negative when `to` comes before `from`.
int span(int from, int to, const Size& size) {
    // Example: span(2, 5) adds the sizes of 2, 3 and 4, and span(5, 2) gives minus that same sum.
    int sum = 0;
    for (int i = from; i < to; ++i)
        sum += size(i);
    for (int i = to; i < from; ++i)
        sum -= size(i);
    return sum;
}

// Which of the rows or columns [first, end) laid out from 0 covers `pos`; -1 when none.
int indexAt(int pos, int first, int end, const Size& size) {
    // `at` is where index i starts. With sizes of 20 px, first 3 and pos 45, the walk tests 3
    // (0..20) and 4 (20..40), then returns 5 (40..60); a pos past the end gives -1.
    for (int i = first, at = 0; i < end && at <= pos; at += size(i++))
        if (pos < at + size(i))
            return i;
    return -1;
}

// Surrounding spaces are ignored, so " 12.5 " reads as a number and lines up on the right.
bool readsAsNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

// Guards nest: only the outermost one stops viewport updates and notes the view's top-left, so the
// end can tell whether the view moved.
Grid::Filling::Filling(Grid& grid) : grid_(grid) {
    if (grid_.fillingDepth_++ > 0)
        return;
    grid_.viewport()->setUpdatesEnabled(false);
    grid_.topBeforeFilling_ = grid_.topRow_;
    grid_.leftBeforeFilling_ = grid_.leftCol_;
}

// The last guard out does the full shapeChanged, since the depth is now 0 and the exact clamp
// runs. It then sends the scroll event if the view stands elsewhere than where filling began.
Grid::Filling::~Filling() {
    if (--grid_.fillingDepth_ > 0)
        return;
    grid_.viewport()->setUpdatesEnabled(true);
    grid_.shapeChanged();
    bool moved =
        grid_.topRow_ != grid_.topBeforeFilling_ || grid_.leftCol_ != grid_.leftBeforeFilling_;
    if (moved)
        grid_.afterScroll();
}

// The grid starts with 2 rows, 2 columns and one fixed header row, and the current cell is the
// first row beneath the header.
Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    setCols(2);
    setRows(2);
    setFixedRows(1);
    setCurrentCell(1, 0);
}

Grid::~Grid() = default;

// ---- shape ----

int Grid::rows() const {
    // With a source, the fixed rows come from storage and every row below them comes from the
    // source.
    return source_ ? fixedRows_ + sourceRows_ : storedRowCount();
}

int Grid::storedRowCount() const {
    return static_cast<int>(rows_.size());
}

// Under a source, rows at or past fixedRows_ are never stored, even if rows_ were longer.
bool Grid::isStored(int row) const {
    return row >= 0 && row < storedRowCount() && (!source_ || row < fixedRows_);
}

bool Grid::inGrid(int row, int col) const {
    return row >= 0 && row < rows() && col >= 0 && col < cols_;
}

// tallScrollingRows_ counts the scrolling rows that have their own height, so rows cut away are
// taken off it first. Because texts_ is row-major, shrinking it drops exactly the cut rows' texts.
void Grid::resizeStoredRows(int count) {
    count = std::max(count, 0);
    for (int r = count; r < storedRowCount(); ++r)
        if (r >= fixedRows_ && rows_[r].heightPx >= 0)
            --tallScrollingRows_;
    rows_.resize(count);
    texts_.resize(std::size_t(count) * cols_);
}

// While a source supplies the rows, the row count is not the caller's to set.
void Grid::setRows(int rows) {
    if (source_ || rows == storedRowCount())
        return;
    resizeStoredRows(rows);
    shapeChanged();
}

void Grid::setCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == cols_)
        return;
    // Each text moves to its new stride. Example: 2 rows cut from 3 columns to 2 move text (1,1)
    // from index 4 to index 3, and column 2 is dropped.
    std::vector<QString> texts(rows_.size() * cols); // the stored texts at the new stride
    for (int r = 0; r < storedRowCount(); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            texts[std::size_t(r) * cols + c] = std::move(storedText(r, c));
    texts_ = std::move(texts);
    cols_ = cols;
    // Rows with no styles stay empty, which means unstyled, and editableStyle sizes them on first
    // use.
    for (Row& r : rows_)
        if (!r.styles.empty())
            r.styles.resize(cols);
    // New columns get the default width (-1), no alignment of their own and no eliding.
    colWidthsPx_.resize(cols, -1);
    colAlignments_.resize(cols);
    colElided_.resize(cols, 0);
    shapeChanged();
}

void Grid::setFixedRows(int rows) {
    // Under a source, the stored rows are exactly the fixed rows. The count of tall scrolling rows
    // is taken afresh because the border between fixed and scrolling rows moved.
    fixedRows_ = std::max(rows, 0);
    if (source_)
        resizeStoredRows(fixedRows_);
    tallScrollingRows_ = 0;
    for (int r = fixedRows_; r < storedRowCount(); ++r)
        if (rows_[r].heightPx >= 0)
            ++tallScrollingRows_;
    shapeChanged();
}

void Grid::setFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    shapeChanged();
}

int Grid::colWidth(int col) const {
    if (col < 0 || col >= cols_)
        return 0;
    // A grid taking its widths from a linked lead reports the width it draws with, not its own
    // setting.
    if (takesColumns_ && sideways_)
        return colWidthPx(col) * kTwipsPerPixel;
    return colWidthsPx_[col] < 0 ? kDefaultColWidth : colWidthsPx_[col] * kTwipsPerPixel;
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_)
        return;
    // The width is kept in whole pixels, so a width read back is rounded. A negative width returns
    // the column to the default.
    colWidthsPx_[col] = twips < 0 ? -1 : twipsToPixels(twips);
    shapeChanged();
}

void Grid::setColWidthFitting(int col, int twips, const QString& widest) {
    setColWidthFitting(col, twips, QStringList{widest});
}

void Grid::setColWidthFitting(int col, int twips, const QStringList& texts) {
    // Measured as painting measures, to the fraction of a pixel: a width rounded down leaves
    // the text too wide for its room, and it is painted smaller.
    const ScreenFont measured(font());
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, measured.widthAt(text, measured.points()));
    // Example: a widest text of 57.3 px needs 58 + 4 + 1 = 63 px. The column is never made
    // narrower than the twips given.
    const int needed = int(std::ceil(widest)) + 2 * kTextMarginPx + 1;
    setColWidth(col, std::max(twips, needed * kTwipsPerPixel));
}

// Only stored rows are measured, so rows from a source are not. A cell's own font is measured
// again only when it differs from the one measured before.
int Grid::widestStoredTextPx(int col) const {
    // Measured as painting measures (setColWidthFitting), in the grid's font or a cell's own.
    const ScreenFont gridFont(font());
    std::optional<ScreenFont> cellFont;
    double widest = 0;
    for (int row = 0; row < storedRowCount(); ++row) {
        const QString& text = storedText(row, col);
        if (text.isEmpty() || !isStored(row))
            continue;
        const ScreenFont* measured = &gridFont;
        if (const CellStyle* s = style(row, col); s && s->font) {
            if (!cellFont || cellFont->font() != *s->font)
                cellFont.emplace(*s->font);
            measured = &*cellFont;
        }
        widest = std::max(widest, measured->widthAt(text, measured->points()));
    }
    return int(std::ceil(widest));
}

void Grid::fitColWidthToTexts(int col, int twips) {
    if (col < 0 || col >= cols_)
        return;
    int needed = widestStoredTextPx(col);
    // The taker grid's column beneath is drawn at this column's width, so its texts must fit too.
    if (const int beneath = columnBeneath(col); beneath >= 0)
        needed = std::max(needed, sideways_->widestStoredTextPx(beneath));
    setColWidth(col, std::max(twips, (needed + 2 * kTextMarginPx + 1) * kTwipsPerPixel));
}

int Grid::rowHeight(int row) const {
    if (row < 0 || row >= rows())
        return 0;
    // The height comes from whole pixels, so a height set in twips reads back rounded. Rows from a
    // source always have the default height.
    return rowHeightPx(row) * kTwipsPerPixel;
}

void Grid::setRowHeight(int row, int twips) {
    if (!isStored(row))
        return;
    int& height = rows_[row].heightPx;
    // The change to the count is (has a height now) minus (had one). Example: -1 to 300 twips adds
    // 1, 15 px to -1 takes 1 away, and like for like adds 0.
    if (row >= fixedRows_)
        tallScrollingRows_ += (twips >= 0) - (height >= 0);
    height = twips < 0 ? -1 : twipsToPixels(twips);
    shapeChanged();
}

// ---- cells ----

QString Grid::text(int row, int col) const {
    if (!inGrid(row, col))
        return {};
    if (isStored(row))
        return storedText(row, col);
    // Source rows are counted from just beneath the fixed rows: grid row fixedRows_ is source row
    // 0.
    return source_->text(row - fixedRows_, col);
}

void Grid::setText(int row, int col, const QString& text) {
    // Rows from a source cannot be written here; the call does nothing.
    if (!inGrid(row, col) || !isStored(row))
        return;
    storedText(row, col) = text;
    repaint();
}

const Grid::CellStyle* Grid::style(int row, int col) const {
    // Reading a style never allocates: a row without styles gives null.
    if (!inGrid(row, col) || !isStored(row) || rows_[row].styles.empty())
        return nullptr;
    return &rows_[row].styles[col];
}

Grid::CellStyle* Grid::editableStyle(int row, int col) {
    if (!inGrid(row, col) || !isStored(row))
        return nullptr;
    auto& styles = rows_[row].styles;
    // The first style set on a row allocates one style for every column of that row.
    if (styles.empty())
        styles.resize(cols_);
    return &styles[col];
}

void Grid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols_)
        return;
    colAlignments_[col] = alignment;
    repaint();
}

void Grid::setColElided(int col, bool elided) {
    if (col < 0 || col >= cols_)
        return;
    colElided_[col] = elided;
    repaint();
}

void Grid::limitNameColumn(int col, int twips) {
    if (col < 0 || col >= cols_)
        return;
    setColElided(col, true);
    if (colWidth(col) > twips)
        setColWidth(col, twips);
}

QString Grid::shownText(int row, int col) const {
    const QString t = text(row, col);
    if (col < 0 || col >= cols_)
        return t;
    // The text as it is painted: fitted to the room of its column in the cell's font.
    return fitCell(t, col, ScreenFont(cellFont(row, col)), textRoomPx(col)).text;
}

int Grid::textRoomPx(int col) const {
    return colWidthPx(col) - 2 * kTextMarginPx - 1;
}

FittedText Grid::fitCell(const QString& text, int col, const ScreenFont& font, int room) const {
    // A text that readsAsFigure keeps its end when cut, a name in an elided column keeps its start
    // at the grid's size, and any other text is kept whole.
    if (readsAsFigure(text))
        return font.fit(text, room, TextKeep::End);
    if (colElided_[col]) // a name keeps the grid's size
        return font.fit(text, room, TextKeep::Start, font.points());
    return font.whole(text);
}

void Grid::restyle(int row, int col, const std::function<void(CellStyle&)>& change) {
    // Cells outside the grid or in source rows take no style.
    if (CellStyle* s = editableStyle(row, col)) {
        change(*s);
        repaint();
    }
}

void Grid::setCellAlignment(int row, int col, Qt::Alignment alignment) {
    restyle(row, col, [&](CellStyle& s) { s.alignment = alignment; });
}

Qt::Alignment Grid::cellAlignment(int row, int col) const {
    if (!inGrid(row, col))
        return {};
    return alignmentFor(style(row, col), col, text(row, col));
}

Qt::Alignment Grid::alignmentFor(const CellStyle* style, int col, const QString& text) const {
    // Example: a cell styled only AlignTop, in a column with no alignment, holding "42" comes out
    // AlignRight | AlignVCenter. Vertical centring always replaces the rest.
    Qt::Alignment a;
    if (style)
        a = style->alignment;
    if (!(a & Qt::AlignHorizontal_Mask))
        a = colAlignments_[col];
    if (!(a & Qt::AlignHorizontal_Mask))
        a = readsAsNumber(text) ? Qt::AlignRight : Qt::AlignLeft;
    return (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
}

void Grid::setCellBackground(int row, int col, const QColor& color) {
    restyle(row, col, [&](CellStyle& s) { s.background = color; });
}

QColor Grid::cellBackground(int row, int col) const {
    const CellStyle* s = style(row, col);
    return s ? s->background : QColor();
}

void Grid::setCellFont(int row, int col, const QFont& font) {
    restyle(row, col, [&](CellStyle& s) { s.font = font; });
}

QFont Grid::cellFont(int row, int col) const {
    const CellStyle* s = style(row, col);
    return s && s->font ? *s->font : font();
}

// ---- current cell and scrolling ----

void Grid::setRow(int row) {
    // The current row changes without scrolling; showCell brings it into view.
    if (row < 0 || row >= rows() || row == row_)
        return;
    row_ = row;
    repaint();
}

void Grid::setCol(int col) {
    if (col < 0 || col >= cols_ || col == col_)
        return;
    col_ = col;
    repaint();
}

void Grid::clampCurrent() {
    // An empty grid clamps to 0 rather than to -1.
    row_ = std::clamp(row_, 0, std::max(rows() - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
}

// The largest top row that still fills the room under the fixed rows. Example with no tall rows:
// 20 rows, a room of 100 px and rows of 20 px fit 5 rows, so the top can be at most row 15, and
// never above the first scrolling row.
int Grid::maxTopRow() const {
    int first = std::min(fixedRows_, rows());
    int room = viewport()->height() - fixedHeightPx();
    if (tallScrollingRows_ == 0) {
        int fit = std::max(room / defaultRowHeightPx(), 1);
        return std::max(rows() - fit, first);
    }
    int r = rows();
    int used = 0;
    // Rows are counted back from the end while they fit. The last row is always taken, even if it
    // alone is taller than the room.
    while (r > first) {
        used += rowHeightPx(r - 1);
        if (used > room && r < rows())
            break;
        --r;
    }
    return r;
}

int Grid::maxLeftCol() const {
    int last = ownMaxLeftCol();
    // A linked grid may scroll as far, past its fixed columns, as its partner, so the two stay in
    // line; it still stops at its own last column.
    if (sideways_) {
        const int first = std::min(fixedCols_, cols_);
        const int reach =
            sideways_->ownMaxLeftCol() - std::min(sideways_->fixedCols_, sideways_->cols_);
        last = std::max(last, std::min(first + reach, std::max(cols_ - 1, first)));
    }
    return last;
}

int Grid::ownMaxLeftCol() const {
    int first = std::min(fixedCols_, cols_);
    int room = viewport()->width() - fixedWidthPx();
    int c = cols_;
    int used = 0;
    while (c > first) {
        used += colWidthPx(c - 1);
        if (used > room && c < cols_)
            break;
        --c;
    }
    return c;
}

void Grid::setTopRow(int row) {
    // The first scrolling row and maxTopRow bound the top row; a request outside them is clamped,
    // not refused.
    int top = std::clamp(row, std::min(fixedRows_, rows()), maxTopRow());
    if (top == topRow_)
        return;
    topRow_ = top;
    scrolled();
}

void Grid::setLeftCol(int col) {
    int left = std::clamp(col, std::min(fixedCols_, cols_), maxLeftCol());
    if (left == leftCol_)
        return;
    leftCol_ = left;
    scrolled();
}

void Grid::showCell(int row, int col) {
    // Fixed rows and columns are always in view and are skipped. Example: a room of 100 px, rows
    // of 20 px, top 1 and row 8: rows 1..8 need 160 px, so the top moves down to 4.
    if (row >= fixedRows_ && row < rows()) {
        const int room = viewport()->height() - fixedHeightPx();
        int top = std::min(topRow_, row);
        while (top < row && span(top, row + 1, rowSize()) > room)
            ++top;
        setTopRow(top);
    }
    if (col >= fixedCols_ && col < cols_) {
        const int room = viewport()->width() - fixedWidthPx();
        int left = std::min(leftCol_, col);
        while (left < col && span(left, col + 1, colSize()) > room)
            ++left;
        setLeftCol(left);
    }
}

void Grid::scrolled() {
    // While filling, the view and its scroll event wait for the end of the Filling guard.
    if (fillingDepth_ > 0)
        return;
    updateScrollBars();
    repaint();
    afterScroll();
}

void Grid::afterScroll() {
    followSideways();
    if (scrollHandler_)
        scrollHandler_();
}

void Grid::scrollSidewaysWith(Grid& other) {
    // This grid leads and the other takes its column widths; the taker is reshaped at once to use
    // them.
    sideways_ = &other;
    other.sideways_ = this;
    takesColumns_ = false;
    other.takesColumns_ = true;
    other.shapeChanged();
    followSideways();
}

int Grid::columnAbove(int col) const {
    if (!takesColumns_ || !sideways_ || col < 0 || col >= cols_)
        return -1;
    const Grid& lead = *sideways_;
    const int fixed = std::min(fixedCols_, cols_);
    const int leadFixed = std::min(lead.fixedCols_, lead.cols_);
    // Scrolling columns pair one for one past the fixed ones. Example: taker fixed 1, lead fixed
    // 2, taker column 3 lies under lead column 4. Fixed columns pair only when both grids have the
    // same number.
    if (col >= fixed) {
        const int above = leadFixed + (col - fixed);
        return above < lead.cols_ ? above : -1;
    }
    return fixed == leadFixed ? col : -1;
}

int Grid::columnBeneath(int col) const {
    if (takesColumns_ || !sideways_ || col < 0 || col >= cols_)
        return -1;
    const Grid& taker = *sideways_;
    for (int beneath = 0; beneath < taker.cols_; ++beneath)
        if (taker.columnAbove(beneath) == col)
            return beneath;
    return -1;
}

void Grid::followSideways() {
    if (!sideways_)
        return;
    // The partner scrolls by the same number of columns past its fixed ones. When its own scroll
    // event calls back here, this grid is already at that column, so setLeftCol returns and the
    // exchange stops.
    const int scrolledCols = leftCol_ - std::min(fixedCols_, cols_);
    sideways_->setLeftCol(std::min(sideways_->fixedCols_, sideways_->cols_) + scrolledCols);
    sideways_->updateScrollBars();
}

void Grid::scrollContentsBy(int, int) {
    // Setting the bars' range and value in updateScrollBars would call here; the flag keeps that
    // from moving the view again.
    if (settingScrollBars_)
        return;
    // A bar's value counts the rows or columns scrolled past the fixed ones.
    int top = std::min(fixedRows_, rows()) + verticalScrollBar()->value();
    int left = std::min(fixedCols_, cols_) + horizontalScrollBar()->value();
    if (top == topRow_ && left == leftCol_)
        return;
    topRow_ = top;
    leftCol_ = left;
    scrolled();
}

void Grid::updateScrollBars() {
    if (fillingDepth_ > 0)
        return;
    int firstRow = std::min(fixedRows_, rows());
    int firstCol = std::min(fixedCols_, cols_);
    settingScrollBars_ = true;
    QScrollBar* v = verticalScrollBar();
    // The page step guesses the rows on a page from the default height; the horizontal bar pages
    // one column at a time.
    v->setRange(0, maxTopRow() - firstRow);
    v->setPageStep(std::max((viewport()->height() - fixedHeightPx()) / defaultRowHeightPx(), 1));
    v->setValue(topRow_ - firstRow);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, maxLeftCol() - firstCol);
    h->setPageStep(1);
    h->setValue(leftCol_ - firstCol);
    settingScrollBars_ = false;
}

// After any change of shape: the current cell and the view stay inside the grid. While the
// grid is filled the scroll event waits for the end, and runs only if the view moved.
void Grid::shapeChanged() {
    clampCurrent();
    if (fillingDepth_ > 0) {
        // Cheap while filling: a grid cut short starts again at its first rows; the exact
        // place comes at the end.
        topRow_ = std::min(topRow_, std::max(rows() - 1, std::min(fixedRows_, rows())));
        leftCol_ = std::min(leftCol_, std::max(cols_ - 1, std::min(fixedCols_, cols_)));
        return;
    }
    int top = std::clamp(topRow_, std::min(fixedRows_, rows()), maxTopRow());
    int left = std::clamp(leftCol_, std::min(fixedCols_, cols_), maxLeftCol());
    bool moved = top != topRow_ || left != leftCol_;
    topRow_ = top;
    leftCol_ = left;
    updateScrollBars();
    // A taker reshapes fully because its widths follow this grid; a lead needs only its bars
    // reset.
    if (sideways_ && sideways_->takesColumns_)
        sideways_->shapeChanged(); // its column widths are this grid's
    else if (sideways_)
        sideways_->updateScrollBars(); // how far the linked grid reaches may have changed
    repaint();
    if (moved)
        afterScroll();
}

void Grid::repaint() {
    // Viewport updates are off while filling anyway; the check saves queuing them.
    if (fillingDepth_ == 0)
        viewport()->update();
}

// ---- rows of a model ----

void Grid::setRowSource(const GridRowSource* source) {
    source_ = nullptr;
    // Rows stored before the source are cut back to the fixed rows, since the source now supplies
    // every row beneath them.
    resizeStoredRows(fixedRows_);
    source_ = source;
    sourceRows_ = source_ ? source_->rowCount() : 0;
    shapeChanged();
}

void Grid::rowSourceChanged() {
    // The source's count is held in sourceRows_, so a change in the source shows only after this
    // call.
    sourceRows_ = source_ ? source_->rowCount() : 0;
    shapeChanged();
}

// ---- geometry ----

int Grid::defaultRowHeightPx() const {
    if (defaultRowPx_ < 0)
        defaultRowPx_ = std::max(twipsToPixels(kMinRowHeight), fontMetrics().height() + 2);
    return defaultRowPx_;
}

int Grid::rowHeightPx(int row) const {
    if (isStored(row) && rows_[row].heightPx >= 0)
        return rows_[row].heightPx;
    return defaultRowHeightPx();
}

int Grid::widthShowingAllColumns() const {
    // The width of every column plus the frame on both sides and a vertical scroll bar.
    return span(0, cols_, colSize()) + 2 * frameWidth() +
           QWidget::style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

int Grid::colWidthPx(int col) const {
    return takesColumns_ && sideways_ ? takenColWidthPx(col) : ownColWidthPx(col);
}

int Grid::ownColWidthPx(int col) const {
    int px = colWidthsPx_[col];
    return px < 0 ? twipsToPixels(kDefaultColWidth) : px;
}

int Grid::takenColWidthPx(int col) const {
    const Grid& lead = *sideways_;
    if (const int above = columnAbove(col); above >= 0)
        return lead.ownColWidthPx(above);
    // Example: lead fixed columns of 60 and 40 px and a taker with 3 fixed columns of 30 and 30 px
    // then 40 px, so the first scrolling columns start at 100 px in both grids. A negative
    // remainder gives 0.
    const int fixed = std::min(fixedCols_, cols_);
    if (col != fixed - 1)
        return ownColWidthPx(col);
    // Fixed columns differing in number: the last one makes up the difference, so that the
    // scrolling columns start in line.
    int leadFixedPx = 0;
    for (int c = 0; c < std::min(lead.fixedCols_, lead.cols_); ++c)
        leadFixedPx += lead.ownColWidthPx(c);
    for (int c = 0; c < fixed - 1; ++c)
        leadFixedPx -= ownColWidthPx(c);
    return std::max(leadFixedPx, 0);
}

int Grid::fixedHeightPx() const {
    return span(0, std::min(fixedRows_, rows()), rowSize());
}

int Grid::fixedWidthPx() const {
    return span(0, std::min(fixedCols_, cols_), colSize());
}

QRect Grid::viewportCellRect(int row, int col) const {
    // A scrolling row above topRow_ gets a negative y, since span then counts backwards.
    int y = row < fixedRows_ ? span(0, row, rowSize()) : fixedHeightPx() + scrolledRowY(row);
    int x = col < fixedCols_ ? span(0, col, colSize())
                             : fixedWidthPx() + span(leftCol_, col, colSize());
    return {x, y, colWidthPx(col), rowHeightPx(row)};
}

int Grid::scrolledRowY(int row) const {
    // With no tall scrolling rows, every scrolling row has the default height, and multiplying
    // saves the walk.
    if (tallScrollingRows_ == 0)
        return (row - topRow_) * defaultRowHeightPx();
    return span(topRow_, row, rowSize());
}

QRect Grid::cellRect(int row, int col, const QWidget* widget) const {
    if (!inGrid(row, col))
        return {};
    QRect r = viewportCellRect(row, col);
    // With no widget the rectangle is in global coordinates; otherwise it is mapped through global
    // coordinates into the widget's.
    if (!widget)
        return r.translated(viewport()->mapToGlobal(QPoint(0, 0)));
    return r.translated(widget->mapFromGlobal(viewport()->mapToGlobal(QPoint(0, 0))));
}

bool Grid::tabFrom(int& row, int& col, bool forward) const {
    const int lastRow = rows() - 1, lastCol = cols_ - 1;
    // A grid with no scrolling row or column has nothing to tab to.
    if (fixedRows_ > lastRow || fixedCols_ > lastCol)
        return false;
    // Steps are repeated past cells of zero width or height, which are hidden. Example with 1
    // fixed row, 1 fixed column and 4 columns: forward from (2,3) gives (3,1), and back from (3,1)
    // gives (2,3).
    int r = row, c = col;
    do {
        if (forward) {
            if (r < fixedRows_)
                r = fixedRows_, c = fixedCols_;
            else if (c < fixedCols_)
                c = fixedCols_;
            else if (c < lastCol)
                ++c;
            else
                ++r, c = fixedCols_;
            if (r > lastRow)
                return false;
        } else {
            // Nothing comes before the first scrolling cell: going back from it, or from a fixed
            // row, fails and leaves row and col as they were.
            if (r < fixedRows_)
                return false;
            if (c > fixedCols_ && c <= lastCol)
                --c;
            else
                --r, c = lastCol;
            if (r < fixedRows_)
                return false;
        }
    } while (colWidthPx(c) == 0 || rowHeightPx(r) == 0);
    row = r, col = c;
    return true;
}

void Grid::reachCell(int row, int col) {
    // This does what a click does, but without clicking_ set, so an afterThisClick call from the
    // handler is dropped. A cell reached by Tab therefore gets no click's follow-up.
    setCurrentCell(row, col);
    showCell(row, col);
    if (clickHandler_)
        clickHandler_();
}

void Grid::afterThisClick(std::function<void()> then) {
    // Only a handler running from a release can queue; a second call replaces the first.
    if (clicking_)
        afterClick_ = std::move(then);
}

bool Grid::cellAt(QPoint point, int& row, int& col) const {
    int fixedH = fixedHeightPx();
    // The fixed area is looked up from index 0, the scrolled area from topRow_ (or leftCol_). A
    // point past the last row or column gives false.
    row = point.y() < fixedH ? indexAt(point.y(), 0, std::min(fixedRows_, rows()), rowSize())
                             : indexAt(point.y() - fixedH, topRow_, rows(), rowSize());
    int fixedW = fixedWidthPx();
    col = point.x() < fixedW ? indexAt(point.x(), 0, std::min(fixedCols_, cols_), colSize())
                             : indexAt(point.x() - fixedW, leftCol_, cols_, colSize());
    return row >= 0 && col >= 0;
}

// ---- events ----

void Grid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    shapeChanged();
    // With widenedShowsFirst_ set, a wider grid goes back to its first scrolling column.
    if (widenedShowsFirst_ && event->size().width() > event->oldSize().width())
        setLeftCol(std::min(fixedCols_, cols_));
}

void Grid::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The cached default row height is recomputed from the new font on next use.
        defaultRowPx_ = -1;
        shapeChanged();
    }
}

void Grid::mousePressEvent(QMouseEvent* event) {
    // This is cleared first, so a later release counts as a click only after a left press on a
    // cell.
    pressedRow_ = pressedCol_ = -1;
    if (event->button() != Qt::LeftButton)
        return;
    int r, c;
    // The viewport's events arrive here in its coordinates.
    if (!cellAt(event->position().toPoint(), r, c))
        return;
    pressedRow_ = r;
    pressedCol_ = c;
    setCurrentCell(r, c);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
    // The release may fall anywhere; what counts is that the press was on a cell.
    bool pressed = pressedRow_ >= 0 && event->button() == Qt::LeftButton;
    pressedRow_ = pressedCol_ = -1;
    if (!pressed || !clickHandler_)
        return;
    // A follow-up left from an earlier click is dropped so it cannot run after this one.
    afterClick_ = nullptr;
    clicking_ = true;
    const QPointer<Grid> alive(this);
    clickHandler_();
    if (!alive)
        return; // the click closed the window
    clicking_ = false;
    // The follow-up is taken out before it runs, so it may queue nothing for itself by accident.
    if (const std::function<void()> then = std::exchange(afterClick_, nullptr))
        then();
}

// Drawing a screen of a long list is the hot path: each cell's text is fetched once, the
// painter's font and pen change only when a cell needs another one, and the rules of a row are
// drawn together after its cells. A text is clipped (by drawText) only when it overflows.
void Grid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QRect view = viewport()->rect();
    const QPalette& pal = palette();
    const QColor lines = pal.color(QPalette::Mid);
    const QColor fixedBack = pal.color(QPalette::Button);
    const QColor back = pal.color(QPalette::Base);
    const QColor fixedInk = pal.color(QPalette::ButtonText);
    const QColor ink = pal.color(QPalette::Text);
    const QFont baseFont = font();
    const int lastFixedRow = std::min(fixedRows_, rows());
    const int lastFixedCol = std::min(fixedCols_, cols_);
    QFont painterFont = baseFont;
    p.setFont(baseFont);
    // Measured once for the grid's font and again only when a cell's own font differs.
    std::optional<ScreenFont> measured;
    const QFont* measuredFor = nullptr;
    // A pointer equal to the last one skips the comparison; a different pointer to an equal font
    // still reuses the measurement.
    auto measuredFont = [&](const QFont* f) -> const ScreenFont& {
        if (f != measuredFor && (!measured || measured->font() != *f))
            measured.emplace(*f);
        measuredFor = f;
        return *measured;
    };
    QColor painterInk = ink;
    p.setPen(ink);
    QVarLengthArray<QLine, 64> rules;
    QRect focusCell;

    auto paintCell = [&](int row, int col, const QRect& r) {
        const bool fixed = row < lastFixedRow || col < lastFixedCol;
        const CellStyle* s = style(row, col);
        const QColor own = s ? s->background : QColor();
        // The cell's own background comes first, else the fixed or plain colour.
        p.fillRect(r, own.isValid() ? own : fixed ? fixedBack : back);
        const QString t = text(row, col);
        if (!t.isEmpty()) {
            const QFont* f = s && s->font ? &*s->font : &baseFont;
            const QColor& wanted = fixed ? fixedInk : ink;
            if (wanted != painterInk) {
                p.setPen(wanted);
                painterInk = wanted;
            }
            // The text keeps clear of the margins and of the right and bottom rule pixels.
            const QRect inner = r.adjusted(kTextMarginPx, 0, -kTextMarginPx - 1, -1);
            const ScreenFont& measuredF = measuredFont(f);
            const FittedText fitted = fitCell(t, col, measuredF, textRoomPx(col));
            if (const QFont& drawn = measuredF.fontAt(fitted.points); drawn != painterFont) {
                p.setFont(drawn);
                painterFont = drawn;
            }
            drawFittedInFont(p, inner, alignmentFor(s, col, t), fitted, measuredF, this,
                             {col, row});
        }
        // Each cell draws only its right and bottom edges; its neighbours supply the rest.
        rules.append(QLine(r.topRight(), r.bottomRight()));
        rules.append(QLine(r.bottomLeft(), r.bottomRight()));
        // The dotted focus frame marks only a scrolling cell, never a fixed one.
        if (!fixed && row == row_ && col == col_)
            focusCell = r;
    };
    auto drawRules = [&] {
        p.setPen(lines);
        p.drawLines(rules.constData(), int(rules.size()));
        rules.clear();
        if (focusCell.isValid()) {
            p.setPen(QPen(ink, 1, Qt::DotLine));
            p.drawRect(focusCell.adjusted(1, 1, -2, -2));
            focusCell = QRect();
        }
        // The pen goes back to the ink so that painterInk still matches what the painter holds.
        p.setPen(painterInk);
    };
    auto paintRow = [&](int row, int y, int h) {
        int x = 0;
        for (int c = 0; c < lastFixedCol; ++c) {
            paintCell(row, c, QRect(x, y, colWidthPx(c), h));
            x += colWidthPx(c);
        }
        drawRules();
        const int fixedW = x;
        // The clip keeps scrolling cells, including the last one cut by the view's edge, inside
        // this row's band right of the fixed columns.
        p.setClipRect(QRect(fixedW, y, view.width() - fixedW, h));
        for (int c = leftCol_; c < cols_ && x < view.width(); ++c) {
            paintCell(row, c, QRect(x, y, colWidthPx(c), h));
            x += colWidthPx(c);
        }
        drawRules();
        p.setClipping(false);
    };

    // Window colour shows below the last row and right of the last column.
    p.fillRect(view, pal.color(QPalette::Window));
    int y = 0;
    for (int r = 0; r < lastFixedRow; ++r) {
        paintRow(r, y, rowHeightPx(r));
        y += rowHeightPx(r);
    }
    // Scrolling rows are painted from topRow_ until the view is full.
    for (int r = topRow_; r < rows() && y < view.height(); ++r) {
        paintRow(r, y, rowHeightPx(r));
        y += rowHeightPx(r);
    }
}

} // namespace lukana::platform
