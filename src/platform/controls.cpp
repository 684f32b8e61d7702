#include "controls.h"

#include "message_box.h"
#include "screen_fit.h"
#include "typed_figure.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace lukana::platform {

namespace {

constexpr int kRepeatMs = 50; // a held arrow's step interval

bool leftButtonDown() {
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

} // namespace

// Judges each change of the text before the line edit takes it: a refused edit is taken back
// by the line edit itself, exactly and with its undo history kept; an accepted one may come
// back made plain.
class TextBox::Rule : public QValidator {
  public:
    explicit Rule(TextBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& pos) const override {
        QString kept;
        if (box_->maxDigits_ > 0) {
            // What the window writes stands as it is.
            const QString written = box_->windowWriting_ ? input : box_->windowText_;
            const TypedFigure judged = judgeTypedFigure(written, input, box_->maxDigits_);
            if (!judged.accepted)
                return Invalid;
            kept = judged.text;
        } else {
            kept = input;
            if (box_->stripCommas_)
                kept.remove(QLatin1Char(','));
        }
        // Made plain character for character; only the commas go.
        if (kept.size() != input.size()) {
            const QString before = input.left(pos);
            pos -= static_cast<int>(before.count(QLatin1Char(',')));
            if (box_->maxDigits_ > 0)
                pos -= static_cast<int>(before.count(QChar(u'，')));
        }
        input = kept;
        return Acceptable;
    }

  private:
    TextBox* box_;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // The user's edits (keys, paste, drop, undo) say so just before their change arrives.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QLineEdit::textChanged, this, &TextBox::textWasChanged);
    // Said by the line edit just before it takes a refused edit back; the message waits until
    // the text is as it was, and comes at the latest once the event loop runs.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (maxDigits_ <= 0 || refused_)
            return;
        refused_ = true;
        QTimer::singleShot(0, this, [this] { tellRefusal(); });
    });
}

void TextBox::useRule() {
    if (!rule_) {
        rule_ = new Rule(this);
        setValidator(rule_);
    }
}

void TextBox::setStripCommas(bool strip) {
    stripCommas_ = strip;
    if (strip)
        useRule();
}

void TextBox::setMaxDigits(int digits) {
    maxDigits_ = digits;
    if (digits > 0) {
        // Digits typed through an input method would come full-width.
        setAttribute(Qt::WA_InputMethodEnabled, false);
        useRule();
    }
}

void TextBox::setText(const QString& text) {
    windowText_ = text;
    windowWriting_ = true;
    QLineEdit::setText(text);
    windowWriting_ = false;
}

void TextBox::paste() {
    QLineEdit::paste();
    tellRefusal();
}

bool TextBox::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    tellRefusal();
    return handled;
}

void TextBox::tellRefusal() {
    if (!std::exchange(refused_, false))
        return;
    tellDigitLimit(maxDigits_);
}

void tellDigitLimit(int digits) {
    msgBox(QStringLiteral("金額は%1桁までです。").arg(digits));
}

void TextBox::textWasChanged(const QString& text) {
    const bool typed = std::exchange(typed_, false);
    if (!typed && !windowWriting_)
        windowText_ = text; // cleared by the line edit itself
    // Removing a typed comma gives back the text the handler has already seen.
    if (text == reported_)
        return;
    reported_ = text;
    if (handler_ && !quiet_)
        handler_();
}

void TextBox::setTextQuietly(const QString& text) {
    bool was = quiet_;
    quiet_ = true;
    setText(text);
    quiet_ = was;
}

void TextBox::setWidestText(const QString& text) {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // The box keeps two pixels each side of its text and one for the cursor.
    const QSize content(fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() +
                            5,
                        fontMetrics().height());
    setMinimumWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this).width());
}

void TextBox::paintEvent(QPaintEvent* event) {
    // A hidden text (a password) is never drawn as it stands.
    if (hasFocus() || echoMode() != QLineEdit::Normal || !readsAsFigure(text())) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The room a line edit keeps for its text: two pixels each side, one above and below.
    const QRect room = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 1, -2, -1);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    const ScreenFont measured(font());
    drawFitted(p, room, (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
               measured.fit(text(), room.width(), TextKeep::End), measured, this);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kComboMinimumChars);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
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
    placed.moveLeft(std::clamp(placed.left(), holder.left(), holder.right() + 1 - placed.width()));
    popup->setGeometry(placed);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection and the current row can move apart (a refill, the focus arriving): every
    // one of these may have moved the chosen row.
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::followIndex);
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::followIndex);
    connect(model(), &QAbstractItemModel::modelReset, this, &ListBox::followIndex);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListBox::followIndex);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int clicked = row(item);
        if (clicked == indexAtPress_ && clicked == listIndex() && click_)
            click_();
    });
}

// The model and selection die after this object (they are its children) and report their
// teardown: no change event may reach a half-destroyed list or its window.
ListBox::~ListBox() {
    QObject::disconnect(model(), nullptr, this, nullptr);
    QObject::disconnect(this, nullptr, this, nullptr);
}

int ListBox::listIndex() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.front());
}

void ListBox::setListIndex(int index) {
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
        return;
    }
    clearSelection();
    setCurrentRow(-1);
}

void ListBox::setItemsQuietly(const QStringList& items) {
    quiet_ = true;
    clear();
    addItems(items);
    setCurrentRow(-1);
    quiet_ = false;
    reported_ = -1;
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    indexAtPress_ = listIndex();
    QListWidget::mousePressEvent(event);
}

void ListBox::followIndex() {
    if (quiet_)
        return;
    const int index = listIndex();
    if (index == reported_)
        return;
    reported_ = index;
    if (change_)
        change_();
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

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(this, &QCheckBox::toggled, this, [this] {
        if (handler_ && !quiet_)
            handler_();
    });
}

void CheckBox::setValueQuietly(int v) {
    bool was = quiet_;
    quiet_ = true;
    setChecked(v != 0);
    quiet_ = was;
}

bool CheckBox::hitButton(const QPoint& pos) const {
    return text().isEmpty() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && handler_)
            handler_();
    });
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    connect(this, &QScrollBar::valueChanged, this, [this] { changed(); });
}

// A press of an arrow starts its repeat before the first step, so every step runs here with
// the repeat on.
void ScrollBar::changed() {
    if (!handler_)
        return;
    const SliderAction held = repeatAction();
    if (held != SliderNoAction)
        setRepeatAction(SliderNoAction); // no step behind a window the handler opens
    handler_();
    if (held == SliderNoAction)
        return;
    if (leftButtonDown())
        setRepeatAction(held, kRepeatMs, kRepeatMs);
    else
        endPress();
}

void ScrollBar::endPress() {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), mapToGlobal(QPointF(-1, -1)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

Spinner::Spinner(QWidget* parent) : QWidget(parent), bar_(new ScrollBar(Qt::Vertical, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    // As tall as the number box beside it.
    setFixedSize(17, QLineEdit().sizeHint().height());
    // The bar runs from -maximum at its top to -minimum at its bottom.
    bar_->setRange(0, 0);
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    bar_->onChange([this] {
        if (handler_)
            handler_();
    });
}

void Spinner::setRange(int minimum, int maximum) {
    bar_->setRange(-maximum, -minimum);
}

bool Spinner::setValue(int value) {
    if (value < minimum() || value > maximum())
        return false;
    bar_->setValue(-value);
    return true;
}

bool Spinner::setValueFromBox(int value) {
    bool was = fromBox_;
    fromBox_ = true;
    bool ok = setValue(value);
    fromBox_ = was;
    return ok;
}

void Spinner::stepUp() {
    bar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
}
void Spinner::stepDown() {
    bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

} // namespace lukana::platform
