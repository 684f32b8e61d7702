#pragma once
// Acting on a dialog of the toolkit's that the code under test opens, without a test ever
// waiting on it: a dialog the act leaves open fails the test at once with its title, and one
// still open ten seconds on (an act stuck on a box it did not expect) fails and is closed.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace next_dialog_detail {

inline std::string titleOf(const QWidget& widget) {
    return widget.windowTitle().toStdString();
}

// Closes every dialog still open above `below`, failing the test with each one's title.
inline void closeOpenDialogs(const QPointer<QWidget>& below, const char* how) {
    for (QWidget* open = QApplication::activeModalWidget(); open && open != below;
         open = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "dialog \"" << titleOf(*open) << "\" " << how;
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->reject();
        else
            open->close();
        if (QApplication::activeModalWidget() == open)
            break; // it would not close
    }
}

} // namespace next_dialog_detail

// Runs act on the next modal dialog once it is up (a dialog opened while an act runs is the
// next one of that act).
inline void actOnNextDialog(std::function<void(QDialog&)> act) {
    const QPointer<QWidget> outer = QApplication::activeModalWidget();
    QTimer::singleShot(0, [act = std::move(act), outer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == outer) {
            ADD_FAILURE() << "no dialog is open";
            return;
        }
        const QPointer<QDialog> shown = dialog;
        const QPointer<QWidget> below = outer;
        auto watch = std::make_unique<QTimer>();
        watch->setInterval(10000);
        QObject::connect(watch.get(), &QTimer::timeout,
                         [below] { next_dialog_detail::closeOpenDialogs(below, "stayed open"); });
        watch->start();
        act(*dialog);
        watch.reset();
        if (shown && shown->isVisible())
            next_dialog_detail::closeOpenDialogs(below, "was left open");
    });
}

// A mouse click on a button, pressed and released at its centre.
inline void clickButton(QWidget* button) {
    const QPointF at = QRectF(button->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
}

// In the print dialog, chooses to print to a PDF file as the user does, with End in the list
// of printers, whatever printers the machine has.
inline void choosePrintToFile(QDialog& printDialog) {
    auto* printers = printDialog.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_TRUE(printers);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(printers, &event);
    }
}

// Records every message box of the toolkit's own that shows while it lives and leaves it with
// Escape, as the user would (a question is answered No), so that none can hang a test.
class ToolkitBoxes : public QObject {
  public:
    ToolkitBoxes() { qApp->installEventFilter(this); }
    ~ToolkitBoxes() override { qApp->removeEventFilter(this); }
    QStringList texts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            texts << box->text();
            QMetaObject::invokeMethod(
                box,
                [box] {
                    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
                        QApplication::sendEvent(box, &key);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};
