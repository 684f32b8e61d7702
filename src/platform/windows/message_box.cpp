/*
 * Shows the program's message boxes, or passes them to a test hook when one is set. msgBox counts
 * each box and fills a MessageBoxRecord. It then either returns the hook's answer or builds a
 * QMessageBox with Japanese captions, a default and an escape button, widened by keepLinesWhole.
 * On both paths it tells messageAnswered about the widget that had focus when the box was asked
 * for, if that widget still exists. Small switch helpers map the answers, captions, roles and
 * icons.
 */
#include "platform/windows/message_box.h"

#include "platform/windows/widget_events.h"
#include "platform/windows/window.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include <vector>

namespace lukana::platform {
namespace {

MessageBoxHook& hook() {
    static MessageBoxHook h;
    return h;
}

int& shownCount() {
    static int count = 0;
    return count;
}

std::vector<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    }
    // Reached only for a value outside the enum, as are the fallbacks after the other switches.
    return {Answer::Ok};
}

QString captionOf(Answer a) {
    switch (a) {
    case Answer::Ok:
        return QStringLiteral("OK");
    case Answer::Cancel:
        return QStringLiteral("キャンセル");
    case Answer::Yes:
        // The & makes Y, and N below, the button's keyboard mnemonic.
        return QStringLiteral("はい(&Y)");
    case Answer::No:
        return QStringLiteral("いいえ(&N)");
    }
    return {};
}

QMessageBox::ButtonRole roleOf(Answer a) {
    switch (a) {
    case Answer::Ok:
    case Answer::Yes:
        return QMessageBox::AcceptRole;
    case Answer::No:
        // No and Cancel share the reject role; which one Escape gives is set separately through
        // dismissAnswer.
        return QMessageBox::RejectRole;
    case Answer::Cancel:
        return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void keepLinesWhole(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QScreen* screen = box.screen();
    if (!label || !screen)
        return;
    // Qt's own largest box on this screen, less the icon and the margins.
    const int screenWidth = screen->availableGeometry().width();
    // A 1920-pixel-wide screen gives min(1440, 1000) = 1000, less the icon's width and 80; a
    // screen 1024 or narrower uses its whole width.
    const int widest = (screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000)) -
                       box.iconPixmap().width() - 80;
    const QFontMetrics metrics(label->font());
    int needed = 0;
    // Splitting on LF alone works because msgBox has already turned every CR into LF.
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        needed = std::max(needed, metrics.horizontalAdvance(line) + 2);
    // Capped at widest, so a line wider than the screen allows still wraps.
    label->setMinimumWidth(std::min(needed, widest));
}

int messagesShown() {
    return shownCount();
}

void setMessageBoxHook(MessageBoxHook h) {
    hook() = std::move(h);
}

Answer dismissAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    case Buttons::YesNo:
        return Answer::No;
    }
    return Answer::Ok;
}

Answer msgBox(const QString& text, Buttons buttons, Icon icon, std::optional<Answer> defaultButton,
              const QString& title) {
    const std::vector<Answer> answers = answersOf(buttons);
    const QString shownTitle = title.isEmpty() ? kAppTitle : title;
    MessageBoxRecord record{
        text, shownTitle, buttons, icon, defaultButton.value_or(answers.front()), messageOwner()};
    // Counted before the hook is tried, so scripted boxes count as well.
    ++shownCount();
    // A retype after the message replaces the text of the box it was about.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const auto answered = [&focused](Answer a) {
        if (focused)
            messageAnswered(focused);
        return a;
    };
    if (hook())
        return answered(hook()(record));

    QString shown = text;
    // CR LF is replaced first, so it becomes one line break and not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(qtIcon(icon), record.title, shown, QMessageBox::NoButton, record.parent);
    std::vector<std::pair<QPushButton*, Answer>> made;
    for (Answer a : answers) {
        QPushButton* b = box.addButton(captionOf(a), roleOf(a));
        made.emplace_back(b, a);
        if (a == record.defaultButton)
            box.setDefaultButton(b);
        // Escape or the close box then gives the same answer as dismissAnswer.
        if (a == dismissAnswer(buttons))
            box.setEscapeButton(b);
    }
    keepLinesWhole(box);
    box.exec();
    for (auto& [button, answer] : made)
        if (box.clickedButton() == button)
            return answered(answer);
    // No button was clicked (for example the box was closed some other way), so the dismiss answer
    // stands.
    return answered(dismissAnswer(buttons));
}

} // namespace lukana::platform
