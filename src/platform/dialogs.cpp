#include "dialogs.h"

#include "file_names.h"
#include "message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace lukana::platform {
namespace {
SaveFileHook& saveHook() {
    static SaveFileHook h;
    return h;
}
PrinterHook& printerHook() {
    static PrinterHook h;
    return h;
}

// Refuses a file to print to whose name the file system would not take, saying why, before the
// print dialog's own checks of the file (which would only call it not writable) run on its print
// button: a press of the button, Enter or its shortcut is held back when the name is refused.
class FileNameCheck : public QObject {
  public:
    explicit FileNameCheck(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {
        const auto boxes = dialog.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly);
        if (boxes.size() == 1)
            printButton_ = boxes[0]->button(QDialogButtonBox::Ok);
        if (printButton_)
            printButton_->installEventFilter(this);
        dialog.installEventFilter(this);
    }
    // True, once the user is told, when the file name is refused.
    bool refused() const {
        const auto* file = dialog_.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file || !file->isEnabled() || !fileNameTooLong(file->text()))
            return false;
        msgBox(kFileNameTooLong);
        return true;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return pressesPrint(watched, event) && refused();
    }

  private:
    // A press of the print button by mouse, key or shortcut, or Enter anywhere in the dialog
    // while the print button is its default.
    bool pressesPrint(QObject* watched, QEvent* event) const {
        if (!printButton_ || !printButton_->isEnabled())
            return false;
        const int key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == &dialog_)
            return enter && printButton_->isDefault();
        if (watched != printButton_)
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return event->type() == QEvent::Shortcut || enter || key == Qt::Key_Space;
    }

    QDialog& dialog_;
    QPushButton* printButton_ = nullptr;
};

// The print dialog, its file name checked first. The pages typed in ページ指定 are printed by the
// program itself, as those of 印刷範囲 are: the dialog's own reading of them refuses every entry.
class PrintDialog : public QPrintDialog {
  public:
    PrintDialog(QPrinter* printer, QWidget* parent)
        : QPrintDialog(printer, parent), nameCheck_(new FileNameCheck(*this)),
          pages_(findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))),
          pageList_(findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))),
          allPages_(findChild<QRadioButton*>(QStringLiteral("printAll"))) {}
    void accept() override {
        if (nameCheck_->refused())
            return;
        if (!pages_ || !pages_->isChecked() || !pageList_ || !allPages_) {
            QPrintDialog::accept();
            return;
        }
        const QPageRanges chosen = QPageRanges::fromString(pageList_->text());
        if (chosen.isEmpty()) {
            msgBox(kPageListUnreadable);
            return;
        }
        allPages_->setChecked(true); // the dialog sends no page list to the printer
        QPrintDialog::accept();
        if (isVisible()) { // a check of its own kept it open
            pages_->setChecked(true);
            return;
        }
        printer()->setPrintRange(QPrinter::PageRange);
        printer()->setPageRanges(chosen);
    }

  private:
    const FileNameCheck* nameCheck_;
    QRadioButton* pages_;
    QLineEdit* pageList_;
    QRadioButton* allPages_;
};

} // namespace

void setSaveFileHook(SaveFileHook hook) {
    saveHook() = std::move(hook);
}
void setPrinterHook(PrinterHook hook) {
    printerHook() = std::move(hook);
}

std::optional<QString> chooseSaveFile(const SaveFileRequest& request) {
    if (saveHook())
        return saveHook()(request);
    QString start = request.suggested;
    if (!request.folder.isEmpty())
        start = QDir(request.folder).filePath(request.suggested);
    const QFileDialog::Options options =
        request.askOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title, start,
                                                request.filter, nullptr, options);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

bool choosePrinter(QPrinter& printer) {
    if (printerHook())
        return printerHook()(printer);
    PrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace lukana::platform
