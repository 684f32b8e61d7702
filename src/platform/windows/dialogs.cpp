#include "platform/windows/dialogs.h"

#include "platform/text/typed_figure.h"
#include "platform/windows/file_names.h"
#include "platform/windows/message_box.h"
#include "platform/windows/widget_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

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
// button: a press of the button, Enter or its shortcut is held back when the name is refused, and
// otherwise gives a name typed without ".pdf" the extension before those checks.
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
        const QLineEdit* file = fileBox();
        if (!file || !fileNameTooLong(withExtension(file->text(), FileKind::Pdf)))
            return false;
        msgBox(kFileNameTooLong);
        return true;
    }
    // A name typed without ".pdf" gets it before the dialog's own checks, so that the file it
    // asks about before writing over it is the one written.
    void giveExtension() const {
        if (QLineEdit* file = fileBox())
            file->setText(withExtension(file->text(), FileKind::Pdf));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!pressesPrint(watched, event))
            return false;
        if (refused())
            return true;
        giveExtension();
        return false;
    }

  private:
    // The file to print to, when printing to a file.
    QLineEdit* fileBox() const {
        auto* file = dialog_.findChild<QLineEdit*>(QStringLiteral("filename"));
        return file && file->isEnabled() ? file : nullptr;
    }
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

// The paper the printout offers (the size and orientation set on the printer before the dialog)
// is the paper printed on, and what プロパティ show, until the user chooses another there: the
// dialog itself sets a printer's own default paper whenever a printer is chosen, and the
// locale's on print-to-file, whatever the printer held.
class OfferedPaper : public QObject {
  public:
    OfferedPaper(QDialog& dialog, const QPageLayout& offered)
        : QObject(&dialog), size_(offered.pageSize()), orientation_(offered.orientation()) {
        dialog.installEventFilter(this);
    }
    // After the dialog has set up the printer.
    void setOn(QPrinter& printer) const {
        if (size_.isValid())
            printer.setPageSize(size_);
        printer.setPageOrientation(orientation_);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && watched == parent()) {
            // The properties open as a dialog of their own, made when first needed.
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        } else if (event->type() == QEvent::Show && watched != parent()) {
            if (auto* properties = qobject_cast<QDialog*>(watched))
                offerIn(*properties);
        }
        return false;
    }

  private:
    void offerIn(QDialog& properties) {
        auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* landscape = properties.findChild<QAbstractButton*>(QStringLiteral("landscape"));
        auto* portrait = properties.findChild<QAbstractButton*>(QStringLiteral("portrait"));
        if (!sizes || !landscape || !portrait)
            return;
        for (int i = 0; i < sizes->count(); ++i)
            if (size_.isValid() &&
                qvariant_cast<QPageSize>(sizes->itemData(i)).isEquivalentTo(size_)) {
                sizes->setCurrentIndex(i);
                break;
            }
        QAbstractButton* side = orientation_ == QPageLayout::Landscape ? landscape : portrait;
        if (!side->isChecked())
            side->click();
        if (properties.property(kWatched).toBool())
            return;
        properties.setProperty(kWatched, true);
        connect(&properties, &QDialog::accepted, this, [this, sizes, landscape] {
            // A size of the user's own has no name: the dialog sets it on the printer.
            size_ = qvariant_cast<QPageSize>(sizes->currentData());
            orientation_ = landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
        });
    }

    static constexpr const char* kWatched = "lukanaOfferedPaper";
    QPageSize size_;
    QPageLayout::Orientation orientation_;
};

// The print dialog, its file name checked first. The pages typed in ページ指定 are printed by the
// program itself, as those of 印刷範囲 are: the dialog's own reading of them refuses every entry.
// They are read as every figure box reads what is typed, full-width digits and signs as plain.
class PrintDialog : public QPrintDialog {
  public:
    PrintDialog(QPrinter* printer, const QPageLayout& offered, QWidget* parent)
        : QPrintDialog(printer, parent), nameCheck_(new FileNameCheck(*this)),
          paper_(new OfferedPaper(*this, offered)),
          pages_(findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"))),
          pageList_(findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"))),
          allPages_(findChild<QRadioButton*>(QStringLiteral("printAll"))) {
        // 印刷部数 and ページ指定 take a click as every box does.
        if (pageList_)
            selectWholeOnClick(pageList_);
        if (auto* copies = findChild<QSpinBox*>(QStringLiteral("copies")))
            selectWholeOnClick(copies);
    }
    void accept() override {
        if (nameCheck_->refused())
            return;
        nameCheck_->giveExtension();
        if (!pages_ || !pages_->isChecked() || !pageList_ || !allPages_) {
            QPrintDialog::accept();
            if (!isVisible())
                paper_->setOn(*printer());
            return;
        }
        const QPageRanges chosen = QPageRanges::fromString(plainTypedText(pageList_->text()));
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
        paper_->setOn(*printer());
    }

  private:
    const FileNameCheck* nameCheck_;
    const OfferedPaper* paper_;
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
    const QPageLayout offered = printer.pageLayout(); // before the dialog changes it
    PrintDialog dialog(&printer, offered, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace lukana::platform
