#include "dialogs.h"

#include "file_names.h"
#include "message_box.h"

#include <QApplication>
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

// Refuses a file to print to whose name the file system would not take, saying why; the
// dialog's own check would only call the file not writable.
class PrintDialog : public QPrintDialog {
  public:
    using QPrintDialog::QPrintDialog;
    void accept() override {
        const auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (file && file->isEnabled() && fileNameTooLong(file->text())) {
            msgBox(kFileNameTooLong);
            return;
        }
        QPrintDialog::accept();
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
