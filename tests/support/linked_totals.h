#pragma once
// A totals grid beneath its list: every text of the totals stands in the column of the list
// above it, its cell ending where that column ends, at every sideways position of the two.
#include "platform/grid/grid.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

// Scrolls the list through every sideways position from the first; at each, every non-empty
// cell of the totals (and the end of their fixed columns) must share its left and right edge
// with the list's column above it. Gives the number of positions looked at.
inline int expectTotalsUnderTheirColumns(lukana::platform::Grid& list,
                                         lukana::platform::Grid& totals) {
    using lukana::platform::Grid;
    const QWidget* window = list.window();
    const int listFixed = std::min(list.fixedCols(), list.cols());
    const int totalsFixed = std::min(totals.fixedCols(), totals.cols());
    auto above = [&](int col) { return listFixed + col - totalsFixed; };
    int positions = 0;
    for (int left = listFixed; left < list.cols(); ++left) {
        list.setLeftCol(left);
        if (list.leftCol() != left)
            break; // scrolled as far as it goes
        ++positions;
        EXPECT_EQ(totals.leftCol() - totalsFixed, left - listFixed);
        if (listFixed > 0 && totalsFixed > 0) {
            EXPECT_EQ(totals.cellRect(0, totalsFixed - 1, window).right(),
                      list.cellRect(0, listFixed - 1, window).right())
                << "fixed columns, scrolled to " << left;
        }
        for (int col = totalsFixed; col < totals.cols() && above(col) < list.cols(); ++col)
            for (int row = 0; row < totals.rows(); ++row) {
                if (totals.text(row, col).isEmpty())
                    continue;
                const QRect total = totals.cellRect(row, col, window);
                const QRect column = list.cellRect(0, above(col), window);
                EXPECT_EQ(total.right(), column.right())
                    << totals.text(row, col).toStdString() << " scrolled to " << left;
                EXPECT_EQ(total.left(), column.left())
                    << totals.text(row, col).toStdString() << " scrolled to " << left;
            }
    }
    list.setLeftCol(listFixed);
    return positions;
}

// The window as wide as the screen and narrow: at both, the totals stand under their columns
// at one sideways position at least.
inline void expectTotalsUnderTheirColumnsAtEveryWidth(QWidget& window, lukana::platform::Grid& list,
                                                      lukana::platform::Grid& totals) {
    for (int width : {1280, 640}) {
        window.resize(width, 768);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        SCOPED_TRACE(width);
        EXPECT_GT(list.rows(), 1);
        EXPECT_GE(expectTotalsUnderTheirColumns(list, totals), 1);
    }
}
