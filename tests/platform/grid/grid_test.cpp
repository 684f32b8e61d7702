#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/text_box.h"
#include "platform/grid/cell_editor.h"
#include "platform/grid/grid.h"
#include "platform/windows/widget_events.h"
#include "support/grid_clicks.h"
#include "support/painted_figures.h"
#include "support/painted_ink.h"
#include "support/ui_script.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace lukana::platform;

namespace {

// A grid inside a window, sized so that a known number of rows is visible.
struct GridInWindow {
    QWidget window;
    Grid* grid = new Grid(&window);
    GridInWindow(int cols = 3, int rows = 2) {
        window.resize(600, 400);
        grid->setGeometry(40, 30, 400, 200);
        grid->setCols(cols);
        grid->setRows(rows);
        window.show();
    }
    int rowPx() const { return grid->rowHeight(1) / kTwipsPerPixel; }
    // A totals grid of one fixed column beneath the list.
    Grid& totalsBeneath(int cols, int width) {
        Grid& totals = *new Grid(&window);
        totals.setGeometry(40, 240, width, 60);
        totals.setCols(cols);
        totals.setFixedCols(1);
        return totals;
    }
};

// Places an editor holding the value it holds already.
void placeHolding(CellEditor& editors, QWidget* editor, int row, int col,
                  CellEditor::Focus focus = CellEditor::Focus::Leave) {
    if (auto* box = qobject_cast<TextBox*>(editor))
        editors.place(*box, row, col, box->text(), focus);
    else if (auto* list = qobject_cast<ComboBox*>(editor))
        editors.place(*list, row, col, list->listIndex(), focus);
    else if (auto* mark = qobject_cast<CheckBox*>(editor))
        editors.place(*mark, row, col, mark->value(), focus);
}

// Texts computed on demand; counts what was asked.
class CountingRows : public GridRowSource {
  public:
    int count = 0;
    mutable int asked = 0;
    int rowCount() const override { return count; }
    QString text(int row, int col) const override {
        ++asked;
        return QString("%1/%2").arg(row).arg(col);
    }
};

} // namespace

TEST(Grid, NewGridHasAHeadingRowAndNoFixedColumn) {
    Grid g;
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cols(), 2);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 0);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_EQ(g.leftCol(), 0);
}

TEST(Grid, ShapeKeepsTextsAndDropsCellsCutOff) {
    Grid g;
    g.setCols(3);
    g.setRows(4);
    g.setText(0, 2, "金額");
    g.setText(3, 1, "500");
    g.setRows(6);
    EXPECT_EQ(g.text(3, 1), "500");
    EXPECT_EQ(g.text(5, 1), "");
    g.setCurrentCell(5, 2);
    g.setRows(3); // row 3 goes, and the current row with it
    EXPECT_EQ(g.row(), 2);
    g.setRows(4);
    EXPECT_EQ(g.text(3, 1), ""); // a row added again starts empty
    g.setCols(2);
    EXPECT_EQ(g.col(), 1);
    g.setCols(3);
    EXPECT_EQ(g.text(0, 2), "");

    // Outside the grid: writes are ignored, reads are empty.
    g.setText(4, 0, "x");
    g.setText(-1, 0, "x");
    g.setText(0, 3, "x");
    EXPECT_EQ(g.text(4, 0), "");
    EXPECT_EQ(g.text(0, 3), "");
    g.setCurrentCell(9, 9);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
}

TEST(Grid, ColumnChangeKeepsEachTextInItsCell) {
    struct Case {
        int from, to;
    } cases[] = {{3, 5}, {5, 2}, {3, 1}, {2, 0}};
    for (const Case& c : cases) {
        Grid g;
        g.setCols(c.from);
        g.setRows(4);
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < c.from; ++col)
                g.setText(r, col, QString("%1/%2").arg(r).arg(col));
        g.setCols(c.to);
        g.setCols(std::max(c.from, c.to));
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < std::max(c.from, c.to); ++col)
                EXPECT_EQ(g.text(r, col),
                          col < std::min(c.from, c.to) ? QString("%1/%2").arg(r).arg(col) : "")
                    << c.from << " to " << c.to << " at " << r << "," << col;
    }
}

TEST(Grid, SizesAreInTwipsRoundedToPixels) {
    Grid g;
    g.setCols(3);
    struct Case {
        int twips, expect;
    } cases[] = {{1300, 1305}, {4560, 4560}, {600, 600}, {1, 0}, {-1, Grid::kDefaultColWidth}};
    for (const Case& c : cases) {
        g.setColWidth(1, c.twips);
        EXPECT_EQ(g.colWidth(1), c.expect) << c.twips;
    }
    int normal = g.rowHeight(1);
    EXPECT_GE(normal, Grid::kMinRowHeight);
    g.setRowHeight(1, normal + 90);
    EXPECT_EQ(g.rowHeight(1), normal + 90);
    g.setRowHeight(1, -1);
    EXPECT_EQ(g.rowHeight(1), normal);
}

TEST(Grid, FittingWidthGrowsOnlyForTextThatWouldBeCut) {
    Grid g;
    g.setCols(2);
    const QString wide = QStringLiteral(" 2003/ 12/ 31");
    const int needed = (g.fontMetrics().horizontalAdvance(wide) + 5) * kTwipsPerPixel;
    g.setColWidthFitting(0, 150, wide);
    EXPECT_GE(g.colWidth(0), needed);
    EXPECT_LT(g.colWidth(0), needed + 2 * kTwipsPerPixel);
    g.setColWidthFitting(0, needed + 3000, wide);
    EXPECT_EQ(g.colWidth(0), needed + 3000);
}

TEST(Grid, AnElidedColumnDrawsALongTextCutShortAndKeepsItWhole) {
    QWidget window;
    Grid& g = *new Grid(&window);
    g.setGeometry(0, 0, 400, 200);
    g.setCols(2);
    g.setColWidth(0, 1200);
    g.setColWidth(1, 1200);
    const QString name = QStringLiteral("有限会社 酒のやまだ 東京中央卸売市場店 仕入れ窓口");
    g.setText(1, 0, name);
    g.setText(1, 1, name);
    g.setColElided(0, true);
    window.show();
    EXPECT_EQ(g.text(1, 0), name);
    ScreenTextRecording rec;
    const ScreenText* painted = paintedBy(rec, g, &g, {0, 1});
    ASSERT_TRUE(painted);
    const QString shown = painted->fitted.text;
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(1)));
    EXPECT_LE(g.fontMetrics().horizontalAdvance(shown) + 5, g.colWidth(0) / kTwipsPerPixel);
    EXPECT_EQ(painted->fitted.points, QFontInfo(g.font()).pointSizeF()); // a name is not shrunk
    EXPECT_EQ(g.shownText(1, 0), shown);
    // A column not elided draws its text as it is.
    painted = rec.last(&g, {1, 1});
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->fitted.text, name);
    EXPECT_EQ(g.shownText(1, 1), name);
    g.setText(1, 0, QStringLiteral("酒"));
    painted = paintedBy(rec, g, &g, {0, 1});
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->fitted.text, QStringLiteral("酒"));
    EXPECT_EQ(g.shownText(1, 0), QStringLiteral("酒"));
}

// A figure in any column, twelve to fourteen digits, positive or negative, with or without the
// yen mark or separators: painted whole in a column as wide as twelve digits need, smaller where
// it must be, and cut with its sign kept in a column narrower still.
TEST(Grid, AFigureWiderThanItsCellIsPaintedSmallerOrCutWithItsSign) {
    const QString figures[] = {
        QStringLiteral("999999999999"),          QStringLiteral("-999999999999"),
        QStringLiteral("-¥999,999,999,999"),     QStringLiteral("¥999,999,999,999"),
        QStringLiteral("1000016777716"),         QStringLiteral("-1999999999998"),
        QStringLiteral("1,999,999,999,998"),     QStringLiteral("-¥1,999,999,999,998"),
        QStringLiteral("29999999999970"),        QStringLiteral("-29,999,999,999,970"),
        QStringLiteral("¥29,999,999,999,970"),   QStringLiteral("-¥29,999,999,999,970"),
        QStringLiteral("@3,333,333,333,333.33"),
    };
    QWidget window;
    Grid& g = *new Grid(&window);
    g.setGeometry(0, 0, 600, 400);
    g.setCols(3);
    g.setRows(1 + int(std::size(figures)));
    g.setColWidth(0, 1350); // as the voucher grid's amount column
    g.setColWidthFitting(1, 0, QStringLiteral("-¥999,999,999,999"));
    g.setColWidth(2, 500);
    for (int i = 0; i < int(std::size(figures)); ++i)
        for (int col = 0; col < 3; ++col)
            g.setText(i + 1, col, figures[i]);
    window.show();
    ScreenTextRecording rec;
    g.grab();
    for (int i = 0; i < int(std::size(figures)); ++i)
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(figures[i].toStdString() + " in column " + std::to_string(col));
            const ScreenText* painted = rec.last(&g, {col, i + 1});
            const bool whole = paintedWhole(painted, figures[i]);
            ASSERT_TRUE(painted);
            EXPECT_EQ(painted->room.width(), g.colWidth(col) / kTwipsPerPixel - 5);
            EXPECT_EQ(g.shownText(i + 1, col), painted->fitted.text);
            if (col == 1 && figures[i] != figures[std::size(figures) - 1]) {
                EXPECT_TRUE(whole);
            }
            if (col == 2 && figures[i].size() > 12) {
                EXPECT_FALSE(whole);
            }
            if (whole && g.fontMetrics().horizontalAdvance(figures[i]) + 5 <=
                             g.colWidth(col) / kTwipsPerPixel) {
                EXPECT_EQ(painted->fitted.points, QFontInfo(g.font()).pointSizeF());
            }
        }
}

// A column made as wide as a figure needs, by the figure named or by the texts the column
// holds (also in a cell's own font), paints it at its font's own size: the width is measured
// to the fraction of a pixel, as painting measures it.
TEST(Grid, AColumnFittedToAFigurePaintsItAtFullSize) {
    const QString figures[] = {
        QStringLiteral("999999999999"),
        QStringLiteral("-¥999,999,999,999"),
        QStringLiteral("¥999,999,999,999"),
        QStringLiteral("-1,999,999,999,998"),
        QStringLiteral("-¥29,999,999,999,970"),
        QStringLiteral("@3,333,333,333,333.33"),
        QStringLiteral("1,234"),
    };
    QWidget window;
    Grid& g = *new Grid(&window);
    g.setGeometry(0, 0, 600, 200);
    g.setCols(3);
    g.setRows(2);
    QFont bold = g.font();
    bold.setBold(true);
    g.setCellFont(1, 2, bold);
    window.show();
    for (const QString& figure : figures) {
        SCOPED_TRACE(figure.toStdString());
        for (int col = 0; col < 3; ++col)
            g.setText(1, col, figure);
        g.setColWidthFitting(0, 0, figure);
        g.fitColWidthToTexts(1, 0);
        g.fitColWidthToTexts(2, 0);
        ScreenTextRecording rec;
        g.grab();
        for (int col = 0; col < 3; ++col) {
            const ScreenText* painted = rec.last(&g, {col, 1});
            ASSERT_TRUE(painted) << "column " << col;
            EXPECT_EQ(painted->fitted.text, figure) << "column " << col;
            EXPECT_EQ(painted->fitted.points, QFontInfo(col == 2 ? bold : g.font()).pointSizeF())
                << "column " << col;
        }
    }
}

// Read from the pixels: a figure too wide for its cell is drawn smaller, whole with its sign,
// inside the cell's margins.
TEST(Grid, AWideFigureIsDrawnSmallerInsideItsCell) {
    GridInWindow w;
    Grid& g = *w.grid;
    const QString figure = QStringLiteral("-1,999,999,999,998");
    g.setColWidth(0, 1500);
    g.setColWidth(1, (g.fontMetrics().horizontalAdvance(figure) * 3 / 4 + 5) * kTwipsPerPixel);
    auto show = [&](const QString& text) { g.setText(1, 1, text); };
    const int fullHeight = inkOfText(g, show, QStringLiteral("-9,990")).bounds.height();
    const QRect room = g.cellRect(1, 1, &g).adjusted(2, 0, -3, -1);
    expectSignedFigureInside(inkOfText(g, show, figure), room, fullHeight);
    EXPECT_EQ(g.shownText(1, 1), figure); // smaller, not cut
}

// A cell drawn smaller leaves the next cell its own font: the figure after it, in the grid's
// font or a cell's own, is drawn as it is when the cell before is empty.
TEST(Grid, ACellDrawnSmallerLeavesTheNextCellsFontAsItWas) {
    const QString wide = QStringLiteral("-1,999,999,999,998");
    const QString next = QStringLiteral("-9,990");
    QFont own(QStringLiteral("Liberation Mono"), 11);
    own.setBold(true);
    const struct {
        const char* name;
        int ownFontCol; // -1: none
    } cases[] = {{"both in the grid's font", -1},
                 {"the smaller one in its own font", 0},
                 {"the next in its own font", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridInWindow w;
        Grid& g = *w.grid;
        g.setColWidth(0, (g.fontMetrics().horizontalAdvance(wide) / 2) * kTwipsPerPixel);
        g.setColWidth(1, 1500);
        if (c.ownFontCol >= 0)
            g.setCellFont(1, c.ownFontCol, own);
        g.setText(1, 1, next);
        auto before = [&](const QString& text) { g.setText(1, 0, text); };
        const TextInk ink = inkOfText(g, before, wide);
        ASSERT_FALSE(ink.bounds.isEmpty());
        EXPECT_LT(ink.bounds.right(), g.cellRect(1, 1, &g).left()) << "the next cell changed";
        g.setText(1, 0, wide);
        ScreenTextRecording rec;
        g.grab();
        ASSERT_TRUE(rec.last(&g, {0, 1}));
        EXPECT_LT(rec.last(&g, {0, 1})->fitted.points, QFontInfo(g.cellFont(1, 0)).pointSizeF());
    }
}

TEST(Grid, AlignmentCellOverColumnOverGeneral) {
    Grid g;
    g.setCols(3);
    g.setRows(3);
    struct Case {
        QString text;
        Qt::Alignment expect;
    } general[] = {{"1500", Qt::AlignRight},
                   {"-2.5", Qt::AlignRight},
                   {"abc", Qt::AlignLeft},
                   {"", Qt::AlignLeft},
                   {"12円", Qt::AlignLeft}};
    for (const Case& c : general) {
        g.setText(1, 0, c.text);
        EXPECT_EQ(g.cellAlignment(1, 0), c.expect | Qt::AlignVCenter) << c.text.toStdString();
    }
    g.setColAlignment(1, Qt::AlignRight);
    g.setText(1, 1, "合計");
    EXPECT_EQ(g.cellAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);
    g.setCellAlignment(2, 1, Qt::AlignHCenter);
    EXPECT_EQ(g.cellAlignment(2, 1), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(g.cellAlignment(1, 1), Qt::AlignRight | Qt::AlignVCenter);
}

TEST(Grid, BackgroundAndFontPerCell) {
    Grid g;
    g.setCols(3);
    g.setRows(3);
    const QColor yellow(255, 255, 0);
    g.setCellBackground(2, 2, yellow);
    EXPECT_EQ(g.cellBackground(2, 2), yellow);
    EXPECT_FALSE(g.cellBackground(2, 1).isValid());
    EXPECT_FALSE(g.cellBackground(1, 2).isValid());
    g.setCellBackground(2, 2, QColor());
    EXPECT_FALSE(g.cellBackground(2, 2).isValid());

    QFont small = g.font();
    small.setPointSize(6);
    g.setCellFont(0, 1, small);
    EXPECT_EQ(g.cellFont(0, 1).pointSize(), 6);
    EXPECT_EQ(g.cellFont(0, 0), g.font());

    // A row cut off and added again has lost its colours.
    g.setCellBackground(2, 0, yellow);
    g.setRows(2);
    g.setRows(3);
    EXPECT_FALSE(g.cellBackground(2, 0).isValid());
}

TEST(Grid, ClickMakesTheCellCurrentBeforeTheHandlerRuns) {
    GridInWindow w(3, 4);
    std::vector<std::pair<int, int>> seen;
    w.grid->onClick([&] { seen.emplace_back(w.grid->row(), w.grid->col()); });
    clickCell(*w.grid, 2, 1);
    clickCell(*w.grid, 0, 2); // the heading row is clicked like any row
    clickCell(*w.grid, 3, 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}, {3, 0}}));
}

TEST(Grid, ClickBelowTheLastRowDoesNothing) {
    GridInWindow w(3, 2);
    int clicks = 0;
    w.grid->onClick([&] { ++clicks; });
    w.grid->setCurrentCell(1, 1);
    QRect last = w.grid->cellRect(1, 1, w.grid->viewport());
    QPointF below(last.center().x(), last.bottom() + 20);
    QMouseEvent press(QEvent::MouseButtonPress, below, w.grid->viewport()->mapToGlobal(below),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.grid->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, below, w.grid->viewport()->mapToGlobal(below),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.grid->viewport(), &release);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(w.grid->row(), 1);
}

TEST(Grid, CellRectFollowsWidthsHeightsAndScrolling) {
    GridInWindow w(3, 50);
    Grid& g = *w.grid;
    g.setColWidth(0, 1500); // 100 px
    g.setColWidth(1, 750);  // 50 px
    const int h = w.rowPx();
    const QPoint gridAt = g.viewport()->mapTo(&w.window, QPoint(0, 0));

    QRect r = g.cellRect(3, 1, &w.window);
    EXPECT_EQ(r, QRect(gridAt + QPoint(100, 3 * h), QSize(50, h)));

    g.setTopRow(11); // rows 11.. now follow the heading row
    r = g.cellRect(12, 1, &w.window);
    EXPECT_EQ(r.topLeft(), gridAt + QPoint(100, 2 * h));
    // The heading row stays where it is.
    EXPECT_EQ(g.cellRect(0, 1, &w.window).topLeft(), gridAt + QPoint(100, 0));

    // A taller row pushes the rows below it down.
    g.setRowHeight(11, g.rowHeight(11) + 90);
    r = g.cellRect(12, 1, &w.window);
    EXPECT_EQ(r.topLeft(), gridAt + QPoint(100, 2 * h + 6));
    EXPECT_EQ(g.cellRect(11, 1, &w.window).height(), h + 6);
}

TEST(Grid, FixedRowsAndColumnStayWhileTheRestScrolls) {
    // The guest-slip shape: three fixed rows, fixed column 0.
    GridInWindow w(17, 60);
    Grid& g = *w.grid;
    g.setFixedRows(3);
    g.setFixedCols(1);
    for (int c = 0; c < 17; ++c)
        g.setColWidth(c, 600);
    EXPECT_EQ(g.topRow(), 3);
    EXPECT_EQ(g.leftCol(), 1);
    const int h = w.rowPx();
    g.setTopRow(20);
    g.setLeftCol(5);
    QRect fixedCorner = g.cellRect(2, 0, g.viewport());
    EXPECT_EQ(fixedCorner.topLeft(), QPoint(0, 2 * h));
    EXPECT_EQ(g.cellRect(20, 0, g.viewport()).topLeft(), QPoint(0, 3 * h));
    EXPECT_EQ(g.cellRect(20, 5, g.viewport()).topLeft(), QPoint(40, 3 * h));
    EXPECT_EQ(g.cellRect(1, 6, g.viewport()).topLeft(), QPoint(80, h));

    std::vector<std::pair<int, int>> seen;
    g.onClick([&] { seen.emplace_back(g.row(), g.col()); });
    clickCell(g, 21, 6);
    clickCell(g, 2, 0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{21, 6}, {2, 0}}));
    g.setLeftCol(0); // scrolled fully to the left
    EXPECT_EQ(g.leftCol(), 1);
}

TEST(Grid, ScrollEventOnEveryMoveOfTheView) {
    GridInWindow w(3, 100);
    Grid& g = *w.grid;
    int scrolls = 0;
    g.onScroll([&] { ++scrolls; });
    g.setTopRow(10);
    EXPECT_EQ(scrolls, 1);
    g.setTopRow(10); // no move, no event
    EXPECT_EQ(scrolls, 1);
    g.verticalScrollBar()->setValue(g.verticalScrollBar()->value() + 3); // the user
    EXPECT_EQ(g.topRow(), 13);
    EXPECT_EQ(scrolls, 2);

    // The view never runs past the last rows.
    int visible = (g.viewport()->height() - w.rowPx()) / w.rowPx();
    g.setTopRow(1000);
    EXPECT_EQ(g.topRow(), 100 - visible);
    g.setTopRow(-5);
    EXPECT_EQ(g.topRow(), 1);
    // Cutting the rows below the view moves it.
    g.setTopRow(50);
    scrolls = 0;
    g.setRows(5);
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_EQ(scrolls, 1);
}

// A list and its totals beneath: the totals, narrower in their fixed columns and wider in
// their view, scroll with the list as far as the list needs, and the list with them.
TEST(Grid, LinkedGridsScrollSidewaysTogether) {
    GridInWindow w(12, 40);
    Grid& list = *w.grid;
    list.setFixedCols(2);
    Grid& totals = w.totalsBeneath(11, 500);
    for (Grid* g : {&list, &totals})
        for (int c = 0; c < g->cols(); ++c)
            g->setColWidth(c, 1200);
    totals.show();
    list.setLeftCol(100);
    const int listEnd = list.leftCol(); // beyond what the totals need alone
    list.setLeftCol(0);
    int scrolls = 0;
    list.onScroll([&] { ++scrolls; }); // the window's own handler still runs
    list.scrollSidewaysWith(totals);
    list.setLeftCol(100);
    EXPECT_EQ(list.leftCol(), listEnd);
    EXPECT_EQ(totals.leftCol(), list.leftCol() - 1);
    EXPECT_EQ(scrolls, 1);
    totals.horizontalScrollBar()->setValue(totals.horizontalScrollBar()->maximum()); // the user
    EXPECT_EQ(list.leftCol(), totals.leftCol() + 1);
    totals.setLeftCol(3);
    EXPECT_EQ(list.leftCol(), 4);
    EXPECT_EQ(scrolls, 2);
}

// The totals take the list's column widths, whatever widths either is given before or after
// the link: column under column, the fixed part as wide as the list's; a list column fitted to
// its texts fits the total beneath it too.
TEST(Grid, LinkedTotalsTakeTheListsColumnWidths) {
    GridInWindow w(6, 40);
    Grid& list = *w.grid;
    list.setFixedCols(2);
    Grid& totals = w.totalsBeneath(5, 400);
    totals.show();
    const int listWidths[] = {300, 600, 1500, 900, 2400, 1200};
    for (int c = 0; c < list.cols(); ++c) {
        list.setColWidth(c, listWidths[c]);
        totals.setColWidth(c, 1800); // the totals' own widths, wider or narrower
    }
    list.scrollSidewaysWith(totals);
    auto expectInLine = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(totals.colWidth(0), list.colWidth(0) + list.colWidth(1));
        for (int c = 1; c < totals.cols(); ++c)
            EXPECT_EQ(totals.colWidth(c), list.colWidth(c + 1)) << c;
        for (int left = 2; left < list.cols(); ++left) {
            list.setLeftCol(left);
            for (int c = 1; c < totals.cols(); ++c)
                EXPECT_EQ(totals.cellRect(1, c, &w.window).right(),
                          list.cellRect(1, c + 1, &w.window).right())
                    << c << " scrolled to " << left;
        }
        list.setLeftCol(2);
    };
    expectInLine("linked");
    totals.setColWidth(3, 150);
    list.setColWidth(4, 3000);
    expectInLine("widths given after the link");
    totals.setText(1, 2, QStringLiteral("-¥12,999,999,984,987"));
    list.fitColWidthToTexts(3, 300);
    EXPECT_GE(list.colWidth(3) / kTwipsPerPixel,
              list.fontMetrics().horizontalAdvance(totals.text(1, 2)) + 5);
    expectInLine("fitted to the total");
}

// What the screen shows of a shown window, as last painted: nothing is painted for the asking.
QImage shownPixels(QWidget& window) {
    QCoreApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The list's columns resized after the totals were painted: once the window has handled its
// events, the totals are painted anew under them, their text and lines where the list's are.
TEST(Grid, LinkedTotalsArePaintedAnewWhenTheListsColumnsAreResized) {
    GridInWindow w(4, 4); // all columns in view, before and after: no scroll bar comes
    Grid& list = *w.grid;
    list.setFixedCols(1);
    Grid& totals = w.totalsBeneath(4, 400);
    totals.show();
    list.scrollSidewaysWith(totals);
    totals.setColAlignment(2, Qt::AlignRight);
    totals.setText(0, 2, QStringLiteral("12,345"));
    (void)shownPixels(w.window);
    list.setColWidth(1, 300);
    list.setColWidth(2, 2400);
    const QImage shown = shownPixels(w.window);
    totals.setText(0, 2, QString());
    const QImage without = shownPixels(w.window);
    const QRect cell = totals.cellRect(0, 2, &w.window);
    QRect ink;
    for (int y = totals.y(); y < totals.y() + totals.height(); ++y)
        for (int x = totals.x(); x < totals.x() + totals.width(); ++x)
            if (shown.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(cell.contains(ink)) << "painted at " << ink.left() << ".." << ink.right()
                                    << ", the column at " << cell.left() << ".." << cell.right();
    EXPECT_GT(ink.right(), cell.right() - 10); // at the column's end
}

TEST(Grid, ShowCellScrollsAsLittleAsNeeded) {
    GridInWindow w(12, 100); // wider and taller than its view
    Grid& g = *w.grid;
    auto inView = [&](int row, int col) {
        return g.viewport()->rect().contains(g.cellRect(row, col, g.viewport()));
    };
    const std::pair<int, int> cells[] = {{40, 11}, {45, 11}, {3, 1}, {99, 0}, {1, 6}};
    for (const auto& [row, col] : cells) {
        g.showCell(row, col);
        EXPECT_TRUE(inView(row, col)) << row << "/" << col;
    }
    g.setTopRow(20);
    g.showCell(22, 1); // already in view
    EXPECT_EQ(g.topRow(), 20);
    g.showCell(60, 1); // below the view: becomes its last row
    EXPECT_TRUE(inView(60, 1));
    EXPECT_FALSE(inView(61, 1));
    g.showCell(0, 1); // the heading row is always in view
    EXPECT_TRUE(inView(60, 1));
}

TEST(Grid, FillingDrawsNothingAndReportsOneScrollAtTheEnd) {
    GridInWindow w(3, 100);
    Grid& g = *w.grid;
    g.setTopRow(50);
    int scrolls = 0;
    g.onScroll([&] { ++scrolls; });
    {
        Grid::Filling filling(g);
        EXPECT_FALSE(g.viewport()->updatesEnabled());
        g.setRows(1); // a day rebuilt: cut to the heading, then filled
        for (int r = 1; r < 80; ++r) {
            g.setRows(r + 1);
            g.setText(r, 0, QString::number(r));
        }
        { Grid::Filling nested(g); }
        EXPECT_FALSE(g.viewport()->updatesEnabled());
        EXPECT_EQ(scrolls, 0);
    }
    EXPECT_TRUE(g.viewport()->updatesEnabled());
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(g.text(79, 0), "79");
    EXPECT_EQ(g.verticalScrollBar()->value(), 0);

    // A filling that leaves the view where it was reports nothing.
    {
        Grid::Filling filling(g);
        g.setText(5, 1, "x");
    }
    EXPECT_EQ(scrolls, 1);
}

TEST(Grid, EditorLiesOverTheCellAndLoadsQuietly) {
    GridInWindow w(3, 5);
    Grid& g = *w.grid;
    TextBox editor(BoxKind::Name, &w.window);
    editor.hide();
    int changes = 0;
    editor.onChange([&] { ++changes; });
    editor.setText("-500"); // an earlier edit
    changes = 0;

    g.setText(3, 1, "1200");
    CellEditor editors(g, {&editor});
    g.onClick([&] {
        editors.place(editor, g.row(), g.col(), g.text(g.row(), g.col()), CellEditor::Focus::Leave);
    });
    clickCell(g, 3, 1);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.geometry(), g.cellRect(3, 1, &w.window));
    EXPECT_EQ(editor.text(), "1200");
    EXPECT_EQ(changes, 0);
    editor.setText("1200"); // what it holds already: still no change
    EXPECT_EQ(changes, 0);
    editor.setText("1300");
    EXPECT_EQ(changes, 1);
}

// A text editor opens with its text selected, so that what is typed replaces it, the digits it
// held freed for the limit; a click in it or an arrow key places the caret instead, and what is
// typed then goes in at the caret.
TEST(Grid, ATextEditorOpensSelectedAndAClickOrAnArrowPlacesTheCaret) {
    const QString held = QStringLiteral("123456789012");
    const struct {
        const char* what;
        bool placesCaret;
        std::function<void(TextBox&)> act;
        const char* typed;
        QString after;
        bool refused;
    } cases[] = {
        {"typing", false, [](TextBox&) {}, "30000", QStringLiteral("30000"), false},
        {"typing twelve other digits", false, [](TextBox&) {}, "987654321098",
         QStringLiteral("987654321098"), false},
        {"Right", true, [](TextBox& e) { sendKey(&e, Qt::Key_Right); }, "3", held, true},
        {"End", true, [](TextBox& e) { sendKey(&e, Qt::Key_End); }, "3", held, true},
        {"Right, Backspace", true,
         [](TextBox& e) {
             sendKey(&e, Qt::Key_Right);
             sendKey(&e, Qt::Key_Backspace);
         },
         "7", QStringLiteral("123456789017"), false},
        // Where Left puts the caret differs by platform: at the start or one back from the end.
        {"Left", true, [](TextBox& e) { sendKey(&e, Qt::Key_Left); }, "7", held, true},
        {"Home, Delete", true,
         [](TextBox& e) {
             sendKey(&e, Qt::Key_Home);
             sendKey(&e, Qt::Key_Delete);
         },
         "7", QStringLiteral("723456789012"), false},
        {"a click at the end", true,
         [](TextBox& e) {
             clickAt(&e, {e.width() - 3.0, e.height() / 2.0});
         },
         "3", held, true},
        {"a click at the start, Delete", true,
         [](TextBox& e) {
             clickAt(&e, {3.0, e.height() / 2.0});
             sendKey(&e, Qt::Key_Delete);
         },
         "7", QStringLiteral("723456789012"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestScript script;
        GridInWindow w(3, 3);
        Grid& g = *w.grid;
        g.setColWidth(1, 3000);
        g.setText(1, 1, held);
        auto* editor = new TextBox(BoxKind::Figure, &w.window);
        editor->setMaxDigits(kAmountDigits);
        editor->setAlignment(Qt::AlignLeft);
        editor->hide();
        editor->onChange([&] { g.setText(g.row(), g.col(), editor->text()); });
        auto* editors = new CellEditor(g, {editor});
        g.onClick([&] { editors->place(*editor, g.row(), g.col(), g.text(g.row(), g.col())); });
        clickCell(g, 1, 1);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->selectedText(), held);
        c.act(*editor);
        EXPECT_EQ(editor->hasSelectedText(), !c.placesCaret);
        if (c.refused)
            script.answer(Answer::Ok);
        typeText(editor, QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->text(), c.after);
        EXPECT_EQ(g.text(1, 1), c.after);
        EXPECT_EQ(script.boxes().size(), c.refused ? 1u : 0u);
    }
}

// A mark without a caption laid over a cell by a click on that cell is turned over by that
// click; a click on the mark once placed turns it over once. A mark placed otherwise (by a key)
// keeps its value.
TEST(Grid, TheClickThatPlacesAMarkTurnsItOver) {
    GridInWindow w(3, 3);
    Grid& g = *w.grid;
    auto* mark = new CheckBox(QString(), &w.window);
    mark->hide();
    int changes = 0;
    mark->onChange([&] {
        ++changes;
        g.setText(g.row(), g.col(), mark->value() ? QStringLiteral("◎") : QString());
    });
    auto* editors = new CellEditor(g, {mark});
    const auto place = [&] {
        editors->place(*mark, g.row(), g.col(), g.text(g.row(), g.col()).isEmpty() ? 0 : 1);
    };
    g.onClick(place);
    clickCell(g, 1, 2);
    ASSERT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->value(), 1);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("◎"));
    EXPECT_EQ(changes, 1);
    clickAt(mark, acrossTheMiddle(mark, 0.5));
    EXPECT_EQ(g.text(1, 2), QString());
    EXPECT_EQ(changes, 2);
    clickCell(g, 2, 2); // another row: the mark moves there and ticks it
    EXPECT_EQ(g.text(2, 2), QStringLiteral("◎"));
    EXPECT_EQ(g.text(1, 2), QString());
    EXPECT_EQ(changes, 3);
    // Escape takes back the tick of the click that placed it.
    clickCell(g, 1, 2);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("◎"));
    sendKey(mark, Qt::Key_Escape);
    EXPECT_EQ(g.text(1, 2), QString());
    EXPECT_FALSE(mark->isVisible());

    // Placed by the window itself, the mark is only shown.
    g.setCurrentCell(1, 2);
    place();
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(g.text(1, 2), QString());
    // A click that places any other editor, or none, turns no mark over.
    auto* text = new TextBox(BoxKind::Name, &w.window);
    g.onClick([&] {
        editors->close(*mark);
        placeHolding(*editors, text, g.row(), g.col());
    });
    const int before = changes;
    clickCell(g, 1, 2);
    g.onClick([] {});
    clickCell(g, 2, 2);
    EXPECT_EQ(changes, before);
}

TEST(Grid, RowSourceGivesReadOnlyRowsOnDemand) {
    GridInWindow w(3, 1);
    Grid& g = *w.grid;
    g.setText(0, 0, "日付");
    CountingRows model;
    model.count = 1'000'000;
    g.setRowSource(&model);
    EXPECT_EQ(g.rows(), 1'000'001);
    EXPECT_EQ(g.text(0, 0), "日付"); // the heading row stays the grid's
    EXPECT_EQ(g.text(1, 2), "0/2");
    EXPECT_EQ(g.text(1'000'000, 1), "999999/1");
    g.setText(5, 1, "x");
    EXPECT_EQ(g.text(5, 1), "4/1");
    g.setRows(3); // the model decides the rows
    EXPECT_EQ(g.rows(), 1'000'001);

    // Drawing asks only for the rows in view.
    g.setTopRow(500'000);
    model.asked = 0;
    g.viewport()->grab();
    int visibleCells = 3 * (g.viewport()->height() / w.rowPx() + 1);
    EXPECT_GT(model.asked, 0);
    EXPECT_LE(model.asked, 2 * visibleCells); // text and alignment of each cell

    // A recalculation with fewer rows: rows and view follow once told.
    model.count = 10;
    g.rowSourceChanged();
    EXPECT_EQ(g.rows(), 11);
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_EQ(g.text(10, 0), "9/0");
    EXPECT_EQ(g.text(11, 0), "");

    // Back to stored rows: only the fixed rows remain.
    g.setRowSource(nullptr);
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.text(0, 0), "日付");
}

TEST(Grid, ColumnsFitTheirWidestTextInItsOwnFont) {
    Grid g;
    g.setCols(2);
    g.setRows(4);
    const QString longest = QStringLiteral("みずほ 東京営業部 普通 1234567");
    g.setText(1, 0, QStringLiteral("本部"));
    g.setText(2, 0, longest);
    QFont big = g.font();
    big.setPointSize(big.pointSize() * 2);
    g.setCellFont(3, 1, big);
    g.setText(3, 1, QStringLiteral("@1,666.67"));
    g.fitColWidthToTexts(0, 150);
    g.fitColWidthToTexts(1, 150);
    EXPECT_GT(g.colWidth(0), g.fontMetrics().horizontalAdvance(longest) * kTwipsPerPixel);
    EXPECT_GT(g.colWidth(1),
              QFontMetrics(big).horizontalAdvance(QStringLiteral("@1,666.67")) * kTwipsPerPixel);
    g.setText(2, 0, QString());
    g.fitColWidthToTexts(0, 3000); // never narrower than asked
    EXPECT_EQ(g.colWidth(0), 3000);

    g.setColWidthFitting(1, 150, QStringList{QStringLiteral("1"), longest, QStringLiteral("22")});
    EXPECT_GT(g.colWidth(1), g.fontMetrics().horizontalAdvance(longest) * kTwipsPerPixel);
}

TEST(Grid, EscapeClosesAnyCellEditorWithoutWritingTheCell) {
    QWidget window;
    window.resize(400, 300);
    auto* g = new Grid(&window);
    g->setGeometry(0, 0, 400, 300);
    g->setCols(2);
    g->setRows(3);
    g->setText(1, 1, QStringLiteral("12"));
    auto* text = new TextBox(BoxKind::Name, &window);
    auto* combo = new ComboBox(&window);
    combo->addItems({QStringLiteral("現金"), QStringLiteral("カード")});
    auto* check = new CheckBox(QString(), &window);
    int changes = 0;
    text->onChange([&] { ++changes; });
    combo->onChange([&] { ++changes; });
    check->onChange([&] { ++changes; });
    window.show();
    auto* editors = new CellEditor(*g, {text, combo, check});
    for (QWidget* editor : std::initializer_list<QWidget*>{text, combo, check}) {
        SCOPED_TRACE(editor->metaObject()->className());
        placeHolding(*editors, editor, 1, 1);
        for (int pass = 0; pass < 2; ++pass) { // and again after it was placed once
            editor->show();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(editor, &escape);
            EXPECT_FALSE(editor->isVisible());
        }
    }
    EXPECT_EQ(g->text(1, 1), QStringLiteral("12"));
    EXPECT_EQ(changes, 0);
}

// Escape after an edit: the editor's value as placed comes back through its change event, the
// cell its text as it was, and the editor closes. Leaving any other way keeps the edit.
TEST(Grid, EscapeUndoesWhatWasTypedIntoACellEditor) {
    GridInWindow w(3, 3);
    Grid& g = *w.grid;
    g.setText(1, 0, QStringLiteral("0")); // a 0 opens an empty editor
    g.setText(1, 1, QStringLiteral("現金"));
    g.setText(1, 2, QString());
    auto* text = new TextBox(BoxKind::Name, &w.window);
    auto* combo = new ComboBox(&w.window);
    combo->addItems({QStringLiteral("現金"), QStringLiteral("カード")});
    auto* check = new CheckBox(QString(), &w.window);
    // As the windows' handlers do, each editor writes the current cell on every change.
    std::vector<QString> written;
    const auto write = [&](const QString& value) {
        written.push_back(value);
        g.setText(g.row(), g.col(), value);
    };
    text->onChange([&] { write(text->text()); });
    combo->onChange([&] { write(combo->currentText()); });
    check->onChange([&] { write(check->value() ? QStringLiteral("◎") : QString()); });
    auto* editors = new CellEditor(g, {text, combo, check});
    const struct {
        QWidget* editor;
        int col;
        std::function<void()> load;
        std::function<void()> edit;
        QString edited;
        QString undone; // what the change event writes back
    } cases[] = {
        {text, 0, [&] { text->setTextQuietly(QString()); }, [&] { typeText(text, "45"); },
         QStringLiteral("45"), QString()},
        {combo, 1, [&] { combo->setListIndexQuietly(0); }, [&] { sendKey(combo, Qt::Key_Down); },
         QStringLiteral("カード"), QStringLiteral("現金")},
        {check, 2, [&] { check->setValueQuietly(0); }, [&] { sendKey(check, Qt::Key_Space); },
         QStringLiteral("◎"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor->metaObject()->className());
        const QString before = g.text(1, c.col);
        for (bool escape : {true, false}) {
            c.load();
            g.setCurrentCell(1, c.col);
            placeHolding(*editors, c.editor, 1, c.col, CellEditor::Focus::Take);
            c.edit();
            EXPECT_EQ(g.text(1, c.col), c.edited);
            written.clear();
            if (escape) {
                sendKey(c.editor, Qt::Key_Escape);
                EXPECT_EQ(written, std::vector<QString>{c.undone});
                EXPECT_EQ(g.text(1, c.col), before);
            } else {
                // Enter, or the window hiding it (a click elsewhere, a Tab away), keeps the
                // edit; a later Escape has no editor left to undo.
                sendKey(c.editor, Qt::Key_Return);
                c.editor->hide();
                sendKey(c.editor, Qt::Key_Escape);
                EXPECT_TRUE(written.empty());
                EXPECT_EQ(g.text(1, c.col), c.edited);
                g.setText(1, c.col, before);
            }
            EXPECT_FALSE(c.editor->isVisible());
        }
    }

    // Placed again on another cell, the editor remembers that cell.
    g.setText(2, 0, QStringLiteral("7"));
    text->setTextQuietly(QStringLiteral("7"));
    g.setCurrentCell(2, 0);
    placeHolding(*editors, text, 2, 0);
    text->setText(QStringLiteral("8"));
    sendKey(text, Qt::Key_Escape);
    EXPECT_EQ(text->text(), QStringLiteral("7"));
    EXPECT_EQ(g.text(2, 0), QStringLiteral("7"));
    EXPECT_EQ(g.text(1, 0), QStringLiteral("0"));
}

// Enter or Tab confirms what was typed, even where the window moves nowhere: a later Escape
// puts back only what was typed after it. Enter closes a text editor the window leaves on its
// cell; placed there again, Escape puts back what Enter confirmed.
TEST(Grid, EscapeAfterEnterUndoesOnlyWhatWasTypedSince) {
    GridInWindow w(3, 3);
    Grid& g = *w.grid;
    auto* text = new TextBox(BoxKind::Name, &w.window);
    auto* combo = new ComboBox(&w.window);
    combo->addItems({QStringLiteral("現金"), QStringLiteral("カード")});
    auto* check = new CheckBox(QString(), &w.window);
    text->onChange([&] { g.setText(g.row(), g.col(), text->text()); });
    combo->onChange([&] { g.setText(g.row(), g.col(), combo->currentText()); });
    check->onChange(
        [&] { g.setText(g.row(), g.col(), check->value() ? QStringLiteral("◎") : QString()); });
    auto* editors = new CellEditor(g, {text, combo, check});
    const struct {
        const char* what;
        QWidget* editor;
        int col;
        int confirmKey;
        std::function<void()> load;
        std::function<void()> first;
        std::function<void()> second;
        QString confirmed;
    } cases[] = {
        {"text, Enter", text, 0, Qt::Key_Return, [&] { text->setTextQuietly(QString()); },
         [&] { typeText(text, "5000"); },
         [&] {
             text->selectAll();
             typeText(text, "7000");
         },
         QStringLiteral("5000")},
        {"text, Tab", text, 0, Qt::Key_Tab, [&] { text->setTextQuietly(QString()); },
         [&] { typeText(text, "45"); }, [&] { typeText(text, "6"); }, QStringLiteral("45")},
        {"list, Enter", combo, 1, Qt::Key_Return, [&] { combo->setListIndexQuietly(0); },
         [&] { sendKey(combo, Qt::Key_Down); }, [&] { sendKey(combo, Qt::Key_Up); },
         QStringLiteral("カード")},
        {"check box, Enter", check, 2, Qt::Key_Return, [&] { check->setValueQuietly(0); },
         [&] { sendKey(check, Qt::Key_Space); }, [&] { sendKey(check, Qt::Key_Space); },
         QStringLiteral("◎")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.setText(1, c.col, QString());
        c.load();
        g.setCurrentCell(1, c.col);
        placeHolding(*editors, c.editor, 1, c.col, CellEditor::Focus::Take);
        c.first();
        if (c.confirmKey == Qt::Key_Tab) {
            // Tab moves on to the next cell that takes an editor; Shift+Tab comes back.
            g.onClick([&] {
                if (g.col() == c.col)
                    editors->place(*text, g.row(), g.col(), g.text(g.row(), g.col()));
            });
            sendKey(c.editor, Qt::Key_Tab);
            ASSERT_EQ(g.row(), 2);
            sendKey(c.editor, Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(g.row(), 1);
            g.onClick({});
        } else {
            sendKey(c.editor, c.confirmKey);
        }
        if (c.editor == text && c.confirmKey == Qt::Key_Return) {
            ASSERT_FALSE(c.editor->isVisible());
            placeHolding(*editors, c.editor, 1, c.col, CellEditor::Focus::Take);
        } else {
            ASSERT_TRUE(c.editor->isVisible()) << "nothing here hides it";
        }
        c.second();
        EXPECT_NE(g.text(1, c.col), c.confirmed);
        sendKey(c.editor, Qt::Key_Escape);
        EXPECT_EQ(g.text(1, c.col), c.confirmed);
        EXPECT_FALSE(c.editor->isVisible());
    }
    EXPECT_EQ(text->text(), QStringLiteral("45"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("カード"));
    EXPECT_EQ(check->value(), 1);
}

// Enter in a text editor that the window leaves on its cell, whether the window takes the key or
// not, keeps the figure typed and closes the editor: a click on the cell opens it afresh, its
// figure selected, so that a correction replaces it. Where the window moves the editor on to
// another cell, it stays open there. A list or a mark stays open on Enter.
TEST(Grid, EnterClosesATextEditorTheWindowLeavesOnItsCell) {
    GridInWindow w(3, 3);
    w.window.activateWindow();
    QApplication::processEvents();
    Grid& g = *w.grid;
    auto* text = new TextBox(BoxKind::Figure, &w.window);
    auto* list = new ComboBox(&w.window);
    list->addItems({QStringLiteral("現金"), QStringLiteral("カード")});
    auto* mark = new CheckBox(QString(), &w.window);
    QWidget* editor = nullptr;
    auto* editors = new CellEditor(g, {text, list, mark});
    const auto place = [&](int row, int col) {
        text->setTextQuietly(g.text(row, col));
        g.setCurrentCell(row, col);
        placeHolding(*editors, editor, row, col, CellEditor::Focus::Take);
    };
    g.onClick([&] { place(g.row(), g.col()); });
    text->onChange([&] { g.setText(g.row(), g.col(), text->text()); });
    const struct {
        const char* what;
        QWidget* editor;
        std::function<bool()> enter; // the window's own handling of Enter
        bool closes;
        int colAfter;
    } cases[] = {
        {"text, the window takes no Enter", text, [] { return false; }, true, 1},
        {"text, the window takes Enter and stays", text, [] { return true; }, true, 1},
        {"text, the window moves on", text,
         [&] {
             place(1, 2);
             return true;
         },
         false, 2},
        {"list", list, [] { return false; }, false, 1},
        {"mark", mark, [] { return false; }, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (QWidget* e : std::initializer_list<QWidget*>{text, list, mark})
            e->hide();
        g.setText(1, 1, QStringLiteral("1100"));
        g.setText(1, 2, QStringLiteral("30"));
        editor = c.editor;
        onKeyDown(editor, [&](int key, Qt::KeyboardModifiers) {
            return key == Qt::Key_Return && c.enter();
        });
        clickOverCell(g, 1, 1);
        ASSERT_TRUE(editor->isVisible());
        if (editor == text)
            typeText(text, "150");
        sendKey(editor, Qt::Key_Return);
        EXPECT_EQ(editor->isVisible(), !c.closes);
        EXPECT_EQ(g.col(), c.colAfter);
        if (editor != text)
            continue;
        EXPECT_EQ(g.text(1, 1), QStringLiteral("150"));
        if (c.closes) {
            EXPECT_TRUE(g.hasFocus());
            clickOverCell(g, 1, 1);
            ASSERT_TRUE(text->isVisible());
        } else {
            EXPECT_EQ(text->geometry(), g.cellRect(1, 2, &w.window));
        }
        EXPECT_EQ(text->selectedText(), text->text());
        typeText(text, "120");
        EXPECT_EQ(g.text(1, c.colAfter), QStringLiteral("120"));
    }
}

// A double-click on a filled cell, or a click back into its figure editor after a Tab away,
// selects the whole figure, its sign and decimal point included, so that a correction replaces
// it; a click into the editor that kept the focus places the caret.
TEST(Grid, AFigureEditorReachedAgainSelectsItsWholeFigure) {
    const struct {
        const char* what;
        std::function<void(Grid&, TextBox&)> reach;
        bool selects;
    } ways[] = {
        {"a double-click", [](Grid& g, TextBox&) { doubleClickOverCell(g, 1, 1); }, true},
        {"a Tab on to the next cell and a click back",
         [](Grid& g, TextBox& e) {
             clickOverCell(g, 1, 1);
             sendKey(&e, Qt::Key_Tab);
             ASSERT_EQ(g.col(), 2);
             clickOverCell(g, 1, 1);
         },
         true},
        {"a second click",
         [](Grid& g, TextBox&) {
             clickOverCell(g, 1, 1);
             clickOverCell(g, 1, 1);
         },
         false},
    };
    for (const QString& figure : {QStringLiteral("1100"), QStringLiteral("-1100"),
                                  QStringLiteral("2.5"), QStringLiteral("-0.25")})
        for (const auto& way : ways) {
            SCOPED_TRACE(figure.toStdString() + ", " + way.what);
            GridInWindow w(3, 3);
            Grid& g = *w.grid;
            g.setColWidth(1, 3000); // a click in the middle lies past the figure's end
            auto* editor = new TextBox(BoxKind::Figure, &w.window);
            editor->setAlignment(Qt::AlignLeft);
            editor->hide();
            auto* other = new TextBox(BoxKind::Name, &w.window);
            other->move(0, 300);
            w.window.activateWindow();
            QApplication::processEvents();
            g.setText(1, 1, figure);
            auto* editors = new CellEditor(g, {editor});
            g.onClick([&] { editors->place(*editor, g.row(), g.col(), g.text(g.row(), g.col())); });
            editor->onChange([&] { g.setText(g.row(), g.col(), editor->text()); });
            way.reach(g, *editor);
            ASSERT_TRUE(editor->isVisible());
            ASSERT_TRUE(editor->hasFocus());
            EXPECT_EQ(editor->selectedText(), way.selects ? figure : QString());
            typeText(editor, "7");
            EXPECT_EQ(g.text(1, 1), way.selects ? QStringLiteral("7") : figure + "7");
        }
}

namespace {

// A grid of two rows and two columns to type in, beside a fixed column, between a box before
// it and a box after it. Every cell takes a figure editor but the last row's last cell; the
// first cell of the last row can be made to refuse with a message instead.
struct TabbedGrid {
    GridInWindow w{3, 3};
    Grid& g = *w.grid;
    TextBox* before = new TextBox(BoxKind::Name, &w.window);
    TextBox* editor = new TextBox(BoxKind::Figure, &w.window);
    TextBox* after = new TextBox(BoxKind::Name, &w.window);
    CellEditor* editors = nullptr;
    bool refuseLastRow = false;
    bool lastCellTakes = false; // the last row's last cell takes an editor too
    TabbedGrid() {
        before->setGeometry(0, 0, 30, 24);
        after->setGeometry(460, 0, 100, 24);
        before->show();
        after->show();
        // The focus goes before, grid, after, as Tab sees them.
        QWidget::setTabOrder(before, &g);
        QWidget::setTabOrder(&g, after);
        g.setFixedCols(1);
        for (int r = 1; r < 3; ++r)
            for (int c = 1; c < 3; ++c)
                g.setText(r, c, QString::number(r * 10 + c));
        editors = new CellEditor(g, {editor});
        g.onClick([this] {
            if (g.row() == 2 && g.col() == 1 && refuseLastRow) {
                msgBox(QStringLiteral("満杯です。"));
                return;
            }
            if (g.row() == 2 && g.col() == 2 && !lastCellTakes)
                return;
            editors->place(*editor, g.row(), g.col(), g.text(g.row(), g.col()));
        });
        editor->onChange([this] { g.setText(g.row(), g.col(), editor->text()); });
        // A "-" the cell cannot take is refused once the editor is left, as a window's draft.
        onFocusLost(editor, [this] {
            if (editor->isVisible() && editor->text().startsWith('-'))
                msgBox(QStringLiteral("1以上です。"));
        });
        QApplication::setActiveWindow(&w.window);
    }
};

} // namespace

// Tab and Shift+Tab, in an editor or in the grid, move to the next or previous cell, row by row,
// passing over the fixed column and the cells that take no editor; what is typed after them
// lands in that cell. The grid is left only past its last cell or before its first; a message
// on the way stops there.
TEST(Grid, TabMovesBetweenTheCellsAndLeavesOnlyPastTheEnds) {
    const QKeyCombination tab = Qt::Key_Tab, backTab = Qt::SHIFT | Qt::Key_Tab;
    const QKeyCombination backTabKey = Qt::SHIFT | Qt::Key_Backtab; // as the window system sends it
    enum class Lands { InCell, Before, After };
    const struct {
        const char* what;
        int row, col; // clicked first
        std::vector<QKeyCombination> keys;
        Lands lands;
        int row2 = 0, col2 = 0; // the editor's cell after the keys
    } cases[] = {
        {"Tab to the next cell", 1, 1, {tab}, Lands::InCell, 1, 2},
        {"Tab to the next row", 1, 2, {tab}, Lands::InCell, 2, 1},
        {"Shift+Tab to the row before", 2, 1, {backTab}, Lands::InCell, 1, 2},
        {"Shift+Tab as Backtab", 1, 2, {backTabKey}, Lands::InCell, 1, 1},
        {"Tab and back", 1, 1, {tab, tab, backTab}, Lands::InCell, 1, 2},
        {"Tab past the cell without an editor and the last", 2, 1, {tab}, Lands::After},
        {"Shift+Tab before the first cell", 1, 1, {backTab}, Lands::Before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TabbedGrid t;
        clickOverCell(t.g, c.row, c.col);
        ASSERT_TRUE(t.editor->hasFocus());
        for (QKeyCombination k : c.keys)
            sendKey(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
        switch (c.lands) {
        case Lands::InCell:
            ASSERT_TRUE(t.editor->isVisible());
            ASSERT_TRUE(t.editor->hasFocus());
            EXPECT_EQ(t.g.row(), c.row2);
            EXPECT_EQ(t.g.col(), c.col2);
            EXPECT_EQ(t.editor->geometry(), t.g.cellRect(c.row2, c.col2, &t.w.window));
            // Selected, as after a click: what is typed replaces the figure.
            typeText(t.editor, QStringLiteral("7"));
            EXPECT_EQ(t.g.text(c.row2, c.col2), QStringLiteral("7"));
            EXPECT_EQ(t.g.text(c.row, c.col), c.row == c.row2 && c.col == c.col2
                                                  ? QStringLiteral("7")
                                                  : QString::number(c.row * 10 + c.col));
            break;
        case Lands::Before:
        case Lands::After:
            EXPECT_FALSE(t.editor->isVisible());
            EXPECT_TRUE((c.lands == Lands::Before ? t.before : t.after)->hasFocus());
            break;
        }
    }

    // After Enter closed the editor the grid holds the focus, and Tab goes on from its cell.
    {
        TabbedGrid t;
        clickOverCell(t.g, 1, 1);
        typeText(t.editor, QStringLiteral("5"));
        sendKey(t.editor, Qt::Key_Return);
        ASSERT_FALSE(t.editor->isVisible());
        ASSERT_TRUE(t.g.hasFocus());
        sendKey(&t.g, Qt::Key_Tab);
        ASSERT_TRUE(t.editor->hasFocus());
        EXPECT_EQ(t.g.col(), 2);
        EXPECT_EQ(t.g.text(1, 1), QStringLiteral("5"));
    }

    // A message on the way stops the move there, the focus in the grid; Ctrl+Tab is not Tab's.
    {
        TestScript script;
        script.answer(Answer::Ok);
        TabbedGrid t;
        t.refuseLastRow = true;
        clickOverCell(t.g, 1, 2);
        sendKey(t.editor, Qt::Key_Tab);
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_FALSE(t.editor->isVisible());
        EXPECT_TRUE(t.g.hasFocus());
        EXPECT_EQ(t.g.row(), 2);
        EXPECT_EQ(t.g.col(), 1);
        clickOverCell(t.g, 1, 1);
        sendKey(t.editor, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(t.g.col(), 1);
    }
}

// A grid that keeps an empty entry row, as the windows' lists do: a value put into the entry row
// makes it a line and appends a new entry row. Put back by Escape or erased there, the line goes
// and the entry row is under the editor again; a line the editor was not placed on as the entry
// row stays.
TEST(Grid, AnEntryRowLeftHoldingNothingGoesAgain) {
    GridInWindow w(2, 3); // the heading, a line, the entry row
    Grid& g = *w.grid;
    g.setText(1, 0, QStringLiteral("5"));
    auto* text = new TextBox(BoxKind::Figure, &w.window);
    auto* combo = new ComboBox(&w.window);
    combo->addItems({QStringLiteral("現金"), QStringLiteral("カード")});
    auto* editors = new CellEditor(g, {text, combo});
    // A box after the editors, where Qt would send the focus of an editor hidden under it.
    auto* beyond = new TextBox(BoxKind::Figure, &w.window);
    beyond->setGeometry(450, 30, 100, 24);
    beyond->show();
    w.window.activateWindow();
    QApplication::processEvents();
    std::vector<int> dropped;
    editors->keepEntryRow(
        {.row = [&] { return g.rows() - 1; },
         .holdsValue =
             [&](int row) { return !g.text(row, 0).isEmpty() || !g.text(row, 1).isEmpty(); },
         .drop =
             [&](int row) {
                 dropped.push_back(row);
                 for (int r = row; r + 1 < g.rows(); ++r)
                     for (int col : {0, 1})
                         g.setText(r, col, g.text(r + 1, col));
                 g.setRows(g.rows() - 1);
             }});
    const auto write = [&](int col, const QString& value) {
        g.setText(g.row(), col, value);
        if (!value.isEmpty() && g.row() == g.rows() - 1)
            g.setRows(g.rows() + 1);
    };
    text->onChange([&] { write(0, text->text()); });
    combo->onChange([&] { write(1, combo->listIndex() < 0 ? QString() : combo->currentText()); });

    const struct {
        const char* what;
        QWidget* editor;
        std::function<void()> edit; // after typing or choosing on the entry row
        bool goes;
    } cases[] = {
        {"typed, Escape", text, [&] { sendKey(text, Qt::Key_Escape); }, true},
        {"typed and erased", text, [&] { sendKey(text, Qt::Key_Backspace); }, true},
        {"typed, Enter", text, [&] { sendKey(text, Qt::Key_Return); }, false},
        {"chosen, Escape", combo, [&] { sendKey(combo, Qt::Key_Escape); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dropped.clear();
        g.setRows(2); // an empty entry row
        g.setRows(3);
        const int col = c.editor == text ? 0 : 1;
        g.setCurrentCell(2, col);
        if (c.editor == text) {
            editors->place(*text, 2, 0, QString(), CellEditor::Focus::Take);
            typeText(text, "7");
        } else {
            editors->place(*combo, 2, 1, -1, CellEditor::Focus::Take);
            sendKey(combo, Qt::Key_Down);
        }
        ASSERT_EQ(g.rows(), 4);
        c.edit();
        EXPECT_EQ(g.rows(), c.goes ? 3 : 4);
        EXPECT_EQ(dropped, c.goes ? std::vector<int>{2} : std::vector<int>{});
        editors->close();
    }

    // A line whose last value is erased goes too: the last one leaves the entry row under the
    // editor, which a value makes a line again; a line before it takes its cell along and the
    // editor closes. A line holding another value stays.
    const struct {
        const char* what;
        int row;
        QString beside; // in column 1
        bool goes, editorStays;
    } lines[] = {
        {"the last line", 2, QString(), true, true},
        {"a line before it", 1, QString(), true, false},
        {"a line holding another value", 1, QStringLiteral("現金"), false, true},
    };
    for (const auto& c : lines) {
        SCOPED_TRACE(c.what);
        dropped.clear();
        g.setRows(1);
        g.setRows(4); // two lines and the entry row
        g.setText(1, 0, QStringLiteral("5"));
        g.setText(2, 0, QStringLiteral("6"));
        g.setText(c.row, 1, c.beside);
        const QString other = g.text(3 - c.row, 0);
        g.setCurrentCell(c.row, 0);
        editors->place(*text, c.row, 0, g.text(c.row, 0), CellEditor::Focus::Take);
        sendKey(text, Qt::Key_Backspace);
        EXPECT_EQ(dropped, c.goes ? std::vector<int>{c.row} : std::vector<int>{});
        EXPECT_EQ(g.rows(), c.goes ? 3 : 4);
        EXPECT_EQ(text->isVisible(), c.editorStays);
        if (!c.editorStays) {
            EXPECT_EQ(QApplication::focusWidget(), &g) << "the grid keeps what is typed next";
            typeText(QApplication::focusWidget(), "8");
            EXPECT_EQ(beyond->text(), QString());
        }
        EXPECT_EQ(g.text(1, 0), c.goes ? other : (c.row == 1 ? QString() : QStringLiteral("5")));
        if (c.goes && c.editorStays) {
            typeText(text, "8");
            EXPECT_EQ(g.rows(), 4) << "a line again";
            EXPECT_EQ(g.text(2, 0), QStringLiteral("8"));
        }
        editors->close();
    }
}

// A cell the window refuses to a click with a message, as taking nothing, Tab passes without a
// word; the click keeps its message. A draft refused as Tab leaves its editor keeps Tab on its
// cell, both ways.
TEST(Grid, TabPassesACellThatTakesNothingAndStopsAtARefusal) {
    {
        TestScript script;
        script.answer(Answer::Ok);
        TabbedGrid t;
        t.refuseLastRow = true;
        t.lastCellTakes = true;
        t.editors->passOverOnTab([](int row, int col) { return row == 2 && col == 1; });
        clickOverCell(t.g, 1, 2);
        sendKey(t.editor, Qt::Key_Tab);
        EXPECT_TRUE(script.boxes().empty());
        ASSERT_TRUE(t.editor->hasFocus());
        EXPECT_EQ(t.g.row(), 2);
        EXPECT_EQ(t.g.col(), 2);
        sendKey(t.editor, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(script.boxes().empty());
        ASSERT_TRUE(t.editor->hasFocus());
        EXPECT_EQ(t.g.row(), 1);
        EXPECT_EQ(t.g.col(), 2);
        clickOverCell(t.g, 2, 1);
        EXPECT_EQ(script.boxes().size(), 1u);
    }
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        TestScript script;
        script.answer(Answer::Ok);
        TabbedGrid t;
        clickOverCell(t.g, 1, 2);
        typeText(t.editor, QStringLiteral("-5"));
        sendKey(t.editor, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        ASSERT_EQ(script.boxes().size(), 1u);
        EXPECT_EQ(t.g.row(), 1);
        EXPECT_EQ(t.g.col(), 2);
        EXPECT_FALSE(t.editor->isVisible());
        EXPECT_TRUE(t.g.hasFocus());
    }
}

// Tab's way through the cells passes over the columns and rows drawn without width or height,
// and leaves the grid where only such cells are left.
TEST(Grid, TabPassesOverColumnsAndRowsWithoutWidthOrHeight) {
    GridInWindow w{5, 5};
    Grid& g = *w.grid;
    g.setFixedCols(1);
    g.setColWidth(1, 0); // the first column after the fixed one
    g.setColWidth(3, 0);
    g.setRowHeight(2, 0);
    g.setRowHeight(4, 0); // the last row
    const struct {
        const char* what;
        int row, col;
        bool forward;
        bool found;
        int row2 = 0, col2 = 0;
    } cases[] = {
        {"from the heading to the first drawn cell", 0, 0, true, true, 1, 2},
        {"over a column", 1, 2, true, true, 1, 4},
        {"over a row, to the first drawn column", 1, 4, true, true, 3, 2},
        {"back over a row", 3, 2, false, true, 1, 4},
        {"back over a column", 1, 4, false, true, 1, 2},
        {"past the last drawn row", 3, 4, true, false},
        {"before the first drawn column", 1, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int row = c.row, col = c.col;
        ASSERT_EQ(g.tabFrom(row, col, c.forward), c.found);
        if (c.found) {
            EXPECT_EQ(row, c.row2);
            EXPECT_EQ(col, c.col2);
        }
    }
}
