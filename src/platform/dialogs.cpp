#include "dialogs.h"

#include "file_names.h"
#include "message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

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

// Refuses a file to print to whose name the file system would not take, saying why. The
// dialog's own check of the file, run when its print button is pressed, would only call it not
// writable: this check goes before it.
class PrintDialog : public QPrintDialog {
  public:
    PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        const auto buttons = findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly);
        if (buttons.size() != 1)
            return;
        disconnect(buttons[0], &QDialogButtonBox::accepted, this, nullptr);
        connect(buttons[0], &QDialogButtonBox::accepted, this, [this] {
            if (refusedName())
                return;
            if (!QMetaObject::invokeMethod(this, "_q_checkFields"))
                accept();
        });
    }
    void accept() override {
        if (!refusedName())
            QPrintDialog::accept();
    }

  private:
    bool refusedName() {
        const auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file || !file->isEnabled() || !fileNameTooLong(file->text()))
            return false;
        msgBox(kFileNameTooLong);
        return true;
    }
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
