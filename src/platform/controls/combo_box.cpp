/*
 * Every index change runs the change handler and then the click handler, unless a quiet write is
 * under way. Choosing from the list the entry held when the popup opened runs only the click. The
 * popup is narrowed to its window's width and kept inside that window.
 */
#include "platform/controls/combo_box.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace lukana::platform {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kComboMinimumChars);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        // Any change, quiet ones too, forgets the popup's entry, so an activation after it is not
        // taken for a re-choice.
        indexAtPopup_ = kNoPopup;
        if (quiet_)
            return;
        if (handler_)
            handler_();
        if (click_)
            click_();
    });
    // A choice from the list of the entry already chosen changes nothing: only the click runs.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const bool rechosen = index == indexAtPopup_;
        indexAtPopup_ = kNoPopup;
        if (rechosen && click_)
            click_();
    });
}

void ComboBox::showPopup() {
    indexAtPopup_ = currentIndex();
    view()->setTextElideMode(Qt::ElideRight);
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    const QRect holder(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    if (popup == window() || popup->width() <= holder.width())
        return;
    QRect placed = popup->geometry();
    placed.setWidth(holder.width());
    // Keeps the narrowed popup inside the window: with the window at left 100 and width 400, a
    // popup at left 450 is clamped between 100 and 499+1-400, so it moves to 100.
    placed.moveLeft(std::clamp(placed.left(), holder.left(), holder.right() + 1 - placed.width()));
    popup->setGeometry(placed);
}

void ComboBox::setWidestText(const QString& text) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // As a text box: two pixels each side of the text and one for the cursor.
    const QSize content(fontMetrics().horizontalAdvance(text) + 5, fontMetrics().height());
    setMinimumWidth(style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this).width());
}

void ComboBox::setListIndexQuietly(int index) {
    bool was = quiet_;
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = was;
}

} // namespace lukana::platform
