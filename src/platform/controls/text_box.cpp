#include "platform/controls/text_box.h"
#include "platform/text/screen_fit.h"
#include "platform/text/typed_figure.h"
#include "platform/windows/message_box.h"
#include "platform/windows/widget_events.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace lukana::platform {

// Judges each change of the text before the line edit takes it: a refused edit is taken back
// by the line edit itself, exactly and with its undo history kept; an accepted one may come
// back made plain.
class TextBox::Rule : public QValidator {
  public:
    explicit Rule(TextBox* box) : QValidator(box), box_(box) {}

    State validate(QString& input, int& pos) const override {
        const TypedFigure judged = box_->judge(input);
        if (box_->recalling_ && !box_->shownSince_.contains(judged.text)) {
            box_->refusal_ = Refusal::None;
            return Invalid;
        }
        if (!judged.accepted && box_->usersEdit()) {
            box_->refusal_ = judged.tooLong ? Refusal::Limit : Refusal::Kind;
            return Invalid;
        }
        // Made plain character for character; only the commas go, a full-width one as well in
        // a figure.
        if (judged.text.size() != input.size()) {
            const QString before = input.left(pos);
            pos -= static_cast<int>(before.count(QLatin1Char(',')));
            if (box_->kind_ == BoxKind::Figure)
                pos -= static_cast<int>(before.count(QChar(u'，')));
        }
        input = judged.text;
        return Acceptable;
    }

  private:
    TextBox* box_;
};

// Sees every key pressed in a box before any handler of the window does, which may take it (an
// Enter that moves on): Escape takes back only what was typed after an Enter, whatever the
// window does with it.
class TextBox::KeyWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            if (auto* box = qobject_cast<TextBox*>(watched))
                box->keyComing(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

TextBox::TextBox(BoxKind kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
    if (kind == BoxKind::Figure || kind == BoxKind::Code) {
        // Digits typed through an input method would come full-width.
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setInputMethodHints(kind == BoxKind::Figure ? Qt::ImhFormattedNumbersOnly
                                                    : Qt::ImhPreferNumbers);
        useRule();
        escapeTakesBack_ = true;
        selectWholeOnClick(this);
        onClickElsewhere(this, [this] { committed_ = text(); });
    } else if (kind == BoxKind::Password) {
        setEchoMode(QLineEdit::Password);
    }
    static QPointer<KeyWatch> keyWatch;
    if (!keyWatch) {
        keyWatch = new KeyWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keyWatch);
    }
    // The user's edits (keys, paste, drop, undo, redo) say so just before their change arrives.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QLineEdit::textChanged, this, &TextBox::textWasChanged);
    // Said by the line edit just before it takes a refused edit back; the message waits until
    // the text is as it was, and comes at the latest once the event loop runs. A key that is
    // not taken is passed over in silence; a paste is told what the box takes.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        const Refusal refusal = std::exchange(refusal_, Refusal::None);
        if (!message_.isEmpty() || refusal == Refusal::None)
            return;
        if (!refusalMessage_.isEmpty())
            message_ = refusalMessage_;
        else if (refusal == Refusal::Limit)
            message_ = digitLimitMessage(maxDigits_, holds_);
        else if (refusal == Refusal::Kind && pasting_)
            message_ = takesMessage();
        else
            return;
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

void TextBox::setMaxDigits(int digits, const QString& holds) {
    maxDigits_ = digits;
    holds_ = holds;
}

namespace {

// A paste by a key, a drop or the middle button (the menu's runs once the menu is closed).
bool isPaste(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Paste);
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

} // namespace

TypedFigure TextBox::judge(const QString& text) const {
    TypedFigure judged;
    if (kind_ == BoxKind::Figure) {
        judged = judgeTypedFigure(windowText_, text, maxDigits_);
    } else if (kind_ == BoxKind::Code) {
        judged = judgeTypedCode(windowText_, text, separators_);
    } else {
        judged.text = text;
        if (stripCommas_)
            judged.text.remove(QLatin1Char(','));
        return judged;
    }
    // What the window wrote stands, however it reads.
    if (text == windowText_)
        judged.accepted = true, judged.tooLong = false;
    return judged;
}

bool TextBox::usersEdit() const {
    // The line edit's modified flag: set by each edit of the user, cleared by every write; an
    // undo back to the window's text clears it too.
    return !writing_ && (isModified() || recalling_);
}

bool TextBox::event(QEvent* event) {
    const bool pasting = std::exchange(pasting_, pasting_ || isPaste(event));
    const bool handled = QLineEdit::event(event);
    pasting_ = pasting;
    tellRefusal();
    return handled;
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // The menu's paste runs after this event, once a row is chosen: it is told as a paste.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { pasteByMenu(); });
        // Its undo and redo are judged as the keys' are.
        for (const bool redo : {false, true})
            if (disconnect(action, &QAction::triggered, this,
                           redo ? &QLineEdit::redo : &QLineEdit::undo) ||
                disconnect(action, SIGNAL(triggered()), this, redo ? SLOT(redo()) : SLOT(undo())))
                connect(action, &QAction::triggered, this, [this, redo] { recallByMenu(redo); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::pasteByMenu() {
    const bool was = std::exchange(pasting_, true);
    paste();
    pasting_ = was;
    tellRefusal();
}

void TextBox::recallByMenu(bool redo) {
    const bool was = std::exchange(recalling_, true);
    redo ? QLineEdit::redo() : QLineEdit::undo();
    recalling_ = was;
    settleSelection();
    tellRefusal();
}

void TextBox::setText(const QString& text) {
    endTyping(this);
    const bool was = std::exchange(writing_, true);
    QLineEdit::setText(text);
    writing_ = was;
    // Even the text the box already shows, which the line edit passes over without a change.
    windowText_ = this->text();
    committed_ = windowText_;
    shownSince_ = {windowText_};
    // The window's text after a refusal's message is selected, so that a retype replaces it.
    selectAfterMessage(this);
}

void TextBox::keyComing(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        committed_ = text();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    if (movesBetweenControls(event))
        committed_ = text();
    QLineEdit::focusOutEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        escapeTakesBack_ && !isReadOnly() && text() != committed_) {
        // The window's last text stays what the typing is judged against.
        const QString window = windowText_;
        setText(committed_);
        windowText_ = window;
    }
    const bool recalls = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    const bool was = std::exchange(recalling_, recalling_ || recalls);
    QLineEdit::keyPressEvent(event);
    recalling_ = was;
    if (recalls)
        settleSelection();
}

// The line edit's redo of a deleted selection leaves a selection that starts before the text:
// the next key would replace or delete other characters than those drawn. The caret stays
// where the redo put it, with nothing selected.
void TextBox::settleSelection() {
    if (!hasSelectedText() || selectionStart() >= 0)
        return;
    const int caret = std::clamp(cursorPosition(), 0, static_cast<int>(text().size()));
    deselect();
    setCursorPosition(caret);
}

void TextBox::selectAsClicked() {
    selectAsFirstClick(this);
}

void TextBox::tellRefusal() {
    const QString message = std::exchange(message_, QString());
    if (message.isEmpty())
        return;
    msgBox(message);
    // A retype replaces the refused text, not the end of it.
    selectAll();
}

QString TextBox::takesMessage() const {
    if (kind_ == BoxKind::Code) {
        // "コードは数字と英字と「-」で入力してください。"
        QString takes = QStringLiteral("数字");
        if (std::any_of(separators_.begin(), separators_.end(),
                        [](QChar c) { return c.isLetter(); }))
            takes += QStringLiteral("と英字");
        QString marks;
        for (QChar c : separators_)
            if (!c.isLetter())
                marks += QStringLiteral("「%1」").arg(c);
        if (!marks.isEmpty())
            takes += QStringLiteral("と") + marks;
        return QStringLiteral("コードは%1で入力してください。").arg(takes);
    }
    return holds_.isEmpty() ? QStringLiteral("数値を入力してください。")
                            : QStringLiteral("%1は数値で入力してください。").arg(holds_);
}

QString digitLimitMessage(int digits, const QString& holds) {
    return QStringLiteral("%1は%2桁までです。").arg(holds).arg(digits);
}

void tellDigitLimit(int digits) {
    msgBox(digitLimitMessage(digits, QStringLiteral("金額")));
}

void TextBox::textWasChanged(const QString& text) {
    const bool typed = std::exchange(typed_, false);
    if (!typed && !writing_) {
        // The window's write through the line edit.
        windowText_ = text;
        committed_ = text;
        shownSince_ = {text};
    }
    // The line edit keeps a refused undo or redo, and would then take any key: the change is
    // taken back before the window sees it. An undo after a redo of a deleted selection can
    // even bring back characters the box never showed (a NUL, a second minus, a figure glued
    // together from two): an undo or redo brings back only a text the box has shown.
    if (rule_ && typed && usersEdit() &&
        (!judge(text).accepted || (recalling_ && !shownSince_.contains(text)))) {
        const int cursor = std::min(cursorPosition(), static_cast<int>(shown_.size()));
        const QString window = windowText_;
        writing_ = true;
        QLineEdit::setText(shown_);
        writing_ = false;
        windowText_ = window;
        setCursorPosition(cursor);
        return;
    }
    // Removing a typed comma gives back the text the handler has already seen.
    if (text == shown_)
        return;
    shown_ = text;
    if (!shownSince_.contains(text))
        shownSince_ << text;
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

} // namespace lukana::platform
