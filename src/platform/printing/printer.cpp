#include "platform/printing/printer.h"

#include "platform/printing/drawing_settings.h"
#include "platform/printing/painter_surface.h"
#include "platform/text/text.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/file_names.h"
#include "platform/windows/message_box.h"
#include "storage/atomic_file.h"
#include "storage/status.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace lukana::platform {

namespace {

PrintoutHook& printoutHook() {
    static PrintoutHook h;
    return h;
}

// The paper chosen last in this run: the next printout offers its size again, and turns its
// own orientation when the last one was printed turned.
struct ChosenPaper {
    QPageSize size;
    bool turned;
};
std::optional<ChosenPaper>& lastPaper() {
    static std::optional<ChosenPaper> paper;
    return paper;
}

QPageLayout::Orientation turnedIf(bool turn, QPageLayout::Orientation orientation) {
    if (!turn)
        return orientation;
    return orientation == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The pages, their order and the copies the dialog asked for. A printer making copies itself is
// left to it; a file gets each copy drawn.
PageChoice chosenPages(const QPrinter& printer) {
    PageChoice choice;
    if (printer.printRange() == QPrinter::PageRange)
        choice.pages = printer.pageRanges();
    if (!printer.supportsMultipleCopies())
        choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
    choice.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

// Takes whatever is written to it: the measuring document below goes nowhere.
class Discard : public QIODevice {
  public:
    Discard() { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};

// A document on a QPrinter, or in a PDF file when the printer choice asked for one. Qt's own
// PDF output does not tell when the disk is full, so a PDF is made in memory with the page the
// printer was given, and the whole of it is written the way every data file is: a temporary file
// checked, flushed and synced, then renamed over the target. A printer's job, once begun, cannot
// be taken back (the print server gets it at the end whatever happens), so it begins only with
// the first drawing: until then texts are measured on a PDF of the same page and resolution,
// which is what a printer's document is drawn as, and what was set is carried over.
class PrinterPageWriter : public SettingsPassing {
  public:
    PrinterPageWriter(std::unique_ptr<QPrinter> printer, QString pdfTarget)
        : printer_(std::move(printer)), pdfTarget_(std::move(pdfTarget)) {
        if (!pdfTarget_.isEmpty()) {
            pdfBytes_.open(QIODevice::WriteOnly);
            pdf_.emplace(&pdfBytes_);
            pdf_->setResolution(printer_->resolution());
            pdf_->setPageLayout(printer_->pageLayout());
            pdf_->setPdfVersion(printer_->pdfVersion());
            pdf_->setTitle(printer_->docName());
            pdf_->setCreator(printer_->creator());
            grey_ = printer_->colorMode() == QPrinter::GrayScale;
            beginOn(&*pdf_);
            return;
        }
        measuring_.emplace(&discard_);
        measuring_->setResolution(printer_->resolution());
        measuring_->setPageLayout(printer_->pageLayout());
        beginOn(&*measuring_);
    }
    ~PrinterPageWriter() override {
        if (!ended_)
            abort();
    }

    void text(QPointF topLeft, const QString& text) override {
        draw([&](PainterSurface& s) { s.text(topLeft, text); });
    }
    double textWidth(const QString& text) const override {
        return surface_ ? surface_->textWidth(text) : 0;
    }
    double lineHeight() const override { return surface_ ? surface_->lineHeight() : 0; }
    void setTextPosition(QPointF topLeft) override {
        onSurface([&](PainterSurface& s) { s.setTextPosition(topLeft); });
    }
    QPointF textPosition() const override {
        return surface_ ? surface_->textPosition() : QPointF();
    }
    void print(const QString& text) override {
        draw([&](PainterSurface& s) { s.print(text); });
    }
    void line(QPointF from, QPointF to) override {
        draw([&](PainterSurface& s) { s.line(from, to); });
    }
    void line(QPointF from, QPointF to, QColor color) override {
        draw([&](PainterSurface& s) { s.line(from, to, inked(color)); });
    }
    void box(QPointF corner, QPointF opposite) override {
        draw([&](PainterSurface& s) { s.box(corner, opposite); });
    }
    void filledBox(QPointF corner, QPointF opposite, QColor color) override {
        draw([&](PainterSurface& s) { s.filledBox(corner, opposite, inked(color)); });
    }
    void pie(QPointF centre, double radius, double start, double end) override {
        draw([&](PainterSurface& s) { s.pie(centre, radius, start, end); });
    }
    QSizeF areaTwips() const override {
        const QPagedPaintDevice& paper = document();
        const double twipsPerDot = 1440.0 / paper.logicalDpiX();
        return {paper.width() * twipsPerDot, paper.height() * twipsPerDot};
    }
    void newPage() override {
        if (ready() && (!startJob() || !document().newPage()))
            failed_ = true;
        check();
    }
    void endDocument() override {
        if (!ready())
            return;
        if (!startJob())
            failed_ = true;
        check();
        if (failed_)
            return;
        if (!painter_.end() || printer_->printerState() == QPrinter::Error) {
            failed_ = true;
            return;
        }
        if (pdf_ && !writePdf()) {
            failed_ = true;
            return;
        }
        ended_ = true;
    }
    void abort() override {
        if (ended_ || aborted_)
            return;
        aborted_ = true;
        if (!measuring_ && !pdf_)
            printer_->abort();
        if (painter_.isActive())
            painter_.end();
        pdfBytes_.buffer().clear();
    }
    bool failed() const override { return failed_; }
    bool ended() const override { return ended_; }
    QString failureText() const override {
        return pdfWritten_ ? QString() : saveFailureText(targetPath(), pdfWritten_);
    }

  protected:
    void set(const DrawingSetting& setting) override {
        DrawingSetting inkedSetting = setting;
        inkedSetting.color = inked(setting.color);
        onSurface([&](PainterSurface& s) { inkedSetting.makeOn(s); });
        set_.take(setting);
    }

  private:
    void beginOn(QPaintDevice* device) {
        if (!painter_.begin(device)) {
            failed_ = true;
            return;
        }
        surface_.emplace(painter_, QRectF(0, 0, device->width(), device->height()));
    }
    // The job on the printer, begun with the settings and the text position measured so far.
    bool startJob() {
        if (!measuring_)
            return true;
        const QPointF position = surface_->textPosition();
        surface_.reset();
        painter_.end();
        measuring_.reset();
        beginOn(printer_.get());
        if (failed_)
            return false;
        DrawingSettings fresh;
        set_.bring(*surface_, fresh);
        surface_->setTextPosition(position);
        return true;
    }
    bool ready() const { return !failed_ && !ended_ && !aborted_; }
    template <class Set> void onSurface(Set set) {
        if (ready())
            set(*surface_);
        check();
    }
    template <class Draw> void draw(Draw draw) {
        if (ready() && !startJob())
            failed_ = true;
        onSurface(draw);
    }
    void check() {
        if (!ended_ && printer_->printerState() == QPrinter::Error)
            failed_ = true;
    }
    // A printer turns colours grey itself when the dialog asked for grey; a PDF made here is
    // given them grey.
    QColor inked(QColor color) const {
        if (!grey_ || !color.isValid())
            return color;
        const int grey = qGray(color.rgb());
        return QColor(grey, grey, grey, color.alpha());
    }
    // The paged device the document is drawn on: the PDF in memory or the printer.
    QPagedPaintDevice& document() {
        return pdf_ ? static_cast<QPagedPaintDevice&>(*pdf_) : *printer_;
    }
    const QPagedPaintDevice& document() const {
        return pdf_ ? static_cast<const QPagedPaintDevice&>(*pdf_) : *printer_;
    }
    std::string targetPath() const { return QFile::encodeName(pdfTarget_).toStdString(); }
    bool writePdf() {
        const QByteArray& bytes = pdfBytes_.buffer();
        pdfWritten_ = writeFileAtomically(
            targetPath(), std::string_view(bytes.constData(), size_t(bytes.size())));
        pdfBytes_.buffer().clear();
        return pdfWritten_.ok();
    }

    std::unique_ptr<QPrinter> printer_;
    QString pdfTarget_;
    QBuffer pdfBytes_;              // the PDF until it is written whole
    std::optional<QPdfWriter> pdf_; // draws into pdfBytes_
    Status pdfWritten_;             // the failure of its writing, if it failed
    bool grey_ = false;             // the PDF in grey, as the dialog asked
    Discard discard_;
    std::optional<QPdfWriter> measuring_; // until the printer's job begins
    DrawingSettings set_;                 // for the printer's page when the job begins
    QPainter painter_;
    std::optional<PainterSurface> surface_;
    bool failed_ = false;
    bool ended_ = false;
    bool aborted_ = false;
};

// Whether a file can be made beside the target, asked before anything is drawn; the PDF itself
// is written only at the end.
Status writableBeside(const std::string& target) {
    std::string name = temporaryTemplateBeside(target);
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return systemFailure("ファイルを作成できません", target, errno);
    ::close(fd);
    ::unlink(name.c_str());
    return {};
}

// The print dialog offers the document's name in the folder last used for PDF files, should the
// user print to a file; the printer it starts on stays the default one.
void proposeFile(QPrinter& printer, const QString& documentName) {
    const QString name = fileNameFrom({documentName});
    if (name.isEmpty())
        return;
    printer.setOutputFileName(
        QDir(lastFolder(FileKind::Pdf)).filePath(name + QStringLiteral(".pdf")));
    printer.setOutputFormat(QPrinter::NativeFormat); // stays PDF when there is no printer
}

} // namespace

void setPrintoutHook(PrintoutHook hook) {
    printoutHook() = std::move(hook);
}

void forgetPaperSize() {
    lastPaper().reset();
}

Printout startPrintout(Orientation orientation, const QString& documentName) {
    if (printoutHook())
        return printoutHook()(orientation, documentName);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPageLayout::Orientation asked =
        orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    printer->setPageOrientation(turnedIf(lastPaper() && lastPaper()->turned, asked));
    if (lastPaper())
        printer->setPageSize(lastPaper()->size);
    printer->setDocName(documentName);
    proposeFile(*printer, documentName);
    if (!choosePrinter(*printer))
        return {Printout::Status::Cancelled, nullptr};
    lastPaper() = {printer->pageLayout().pageSize(), printer->pageLayout().orientation() != asked};
    if (printer->outputFormat() != QPrinter::PdfFormat)
        printer->setOutputFileName(QString()); // a printer was chosen: no file
    QString target;
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        target = withExtension(printer->outputFileName(), FileKind::Pdf);
        // A file without a name is what the platform falls back to with no printer at all.
        if (target.isEmpty())
            return {Printout::Status::NoPrinter, nullptr};
        rememberFolder(FileKind::Pdf, target);
        const std::string path = QFile::encodeName(target).toStdString();
        if (const Status writable = writableBeside(path); !writable)
            return {Printout::Status::Failed, nullptr, {}, saveFailureText(path, writable)};
    } else if (!printer->isValid()) {
        const bool none = QPrinterInfo::availablePrinterNames().isEmpty();
        return {none ? Printout::Status::NoPrinter : Printout::Status::Failed, nullptr};
    }
    const PageChoice choice = chosenPages(*printer);
    if (choice.copies > 1)
        printer->setCopyCount(1);                    // the copies are drawn
    printer->setPageOrder(QPrinter::FirstPageFirst); // and so is the order
    return {Printout::Status::Ready,
            std::make_unique<PrinterPageWriter>(std::move(printer), target), choice};
}

bool printoutStarted(const Printout& printout, const QString& failureMessage) {
    if (printout.status == Printout::Status::Ready)
        return true;
    if (printout.status != Printout::Status::Cancelled)
        msgBox(printout.failureText.isEmpty() ? failureMessage : printout.failureText, Buttons::Ok);
    return false;
}

bool finishPrintout(PageWriter& writer, const QString& failureMessage) {
    if (!writer.failed() && !writer.ended())
        writer.endDocument();
    if (!writer.failed())
        return true;
    const QString fileFailure = writer.failureText();
    msgBox(fileFailure.isEmpty() ? failureMessage : fileFailure);
    writer.abort();
    return false;
}

bool runPrintout(Orientation orientation, const QString& documentName,
                 const std::function<void(PageWriter&)>& draw, const PrintoutOptions& options) {
    Printout printout = startPrintout(orientation, documentName);
    if (options.silentWithoutPrinter && printout.status == Printout::Status::NoPrinter)
        return false;
    if (!printoutStarted(printout, options.failureMessage))
        return false;
    const int drawn = drawChosenPages(*printout.writer, printout.choice, draw);
    if (drawn == 0 && !printout.writer->failed()) {
        // Only pages past the end were chosen: a blank sheet or an empty file is no printout.
        printout.writer->abort();
        msgBox(kNoPageChosen);
        return false;
    }
    return finishPrintout(*printout.writer, options.failureMessage);
}

} // namespace lukana::platform
