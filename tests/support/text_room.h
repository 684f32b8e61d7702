#pragma once
// The width a box or a label paints its text in: a text no wider shows whole.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

inline QRect textRoomRect(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0); // its margin
}

inline int textRoom(const QLineEdit* box) {
    return textRoomRect(box).width();
}

// A framed label without an indent of its own keeps half an "x" from its frame beside its
// text, its margin included.
inline int textRoom(const QLabel* label) {
    int indent = label->indent();
    if (indent < 0)
        indent =
            label->frameWidth() > 0
                ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin()
                : 0;
    return label->contentsRect().width() - 2 * label->margin() - std::max(indent, 0);
}
