#pragma once
// What reaches the screen when a widget paints a text, read from its pixels: the ink the text
// leaves is where the widget painted with it differs from the widget painted without it.
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>

#include <gtest/gtest.h>

struct TextInk {
    QImage changed; // white where the text changed nothing
    QRect bounds;   // every changed pixel; empty when none

    bool inked(int x, int y) const { return changed.pixelIndex(x, y) == 0; }

    // The leftmost inked column: a minus sign leaves a short bar there at mid height, a digit
    // cut at the room's edge a stroke reaching the top or the bottom.
    QRect firstColumn() const {
        QRect column;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            if (inked(bounds.left(), y))
                column |= QRect(bounds.left(), y, 1, 1);
        return column;
    }
    // The changed pixels as rows of '#' and '.', for a failure's message.
    std::string drawn() const {
        std::string rows;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            for (int x = bounds.left(); x <= bounds.right(); ++x)
                rows += inked(x, y) ? '#' : '.';
            rows += '\n';
        }
        return rows;
    }
};

// The ink of text in the widget: show sets it, or an empty text, into the widget.
inline TextInk inkOfText(QWidget& widget, const std::function<void(const QString&)>& show,
                         const QString& text) {
    auto picture = [&](const QString& t) {
        show(t);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage without = picture(QString());
    const QImage with = picture(text);
    TextInk ink{QImage(with.size(), QImage::Format_Indexed8), {}};
    ink.changed.setColorCount(2);
    ink.changed.setColor(0, qRgb(0, 0, 0));
    ink.changed.setColor(1, qRgb(255, 255, 255));
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const bool changed = with.pixel(x, y) != without.pixel(x, y);
            ink.changed.setPixel(x, y, changed ? 0 : 1);
            if (changed)
                ink.bounds |= QRect(x, y, 1, 1);
        }
    return ink;
}

// A figure with a minus sign painted in room: its ink lies inside the room, starts with the
// sign (a short bar at mid height, not a digit cut at the room's edge), and is lower than
// fullHeight, the ink of a figure of the same characters in the widget's own font.
inline void expectSignedFigureInside(const TextInk& ink, const QRect& room, int fullHeight) {
    ASSERT_FALSE(ink.bounds.isEmpty()) << "nothing painted";
    EXPECT_TRUE(room.contains(ink.bounds))
        << "ink " << ink.bounds.left() << ".." << ink.bounds.right() << " x " << ink.bounds.top()
        << ".." << ink.bounds.bottom() << " outside room " << room.left() << ".." << room.right()
        << " x " << room.top() << ".." << room.bottom();
    const QRect sign = ink.firstColumn();
    EXPECT_TRUE(2 * sign.height() < ink.bounds.height() && sign.top() > ink.bounds.top() &&
                sign.bottom() < ink.bounds.bottom())
        << "no minus sign in front:\n"
        << ink.drawn();
    EXPECT_LT(ink.bounds.height(), fullHeight) << "not drawn smaller:\n" << ink.drawn();
}
