// The printout runner's page order and copies, measured against one drawing pass of the same
// pages in the same run. The period list of a month of 31 days of 320 vouchers (301 pages) is
// printed to a PDF file, as the print dialog asks:
//   order    in order;
//   reverse  the last page first (aim: within 1.5 x order);
//   copies2  two uncollated copies (aim: within 2.5 x order).
// The pass: the pages' calls, recorded once beforehand, drawn by one painter into a PDF
// file of the same paper, without the list's fitting and without the runner.
//
//   bash scripts/build -DLUKANA_BUILD_TESTS=OFF -DLUKANA_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   QT_QPA_PLATFORM=offscreen build/bench/print_bench [runs]
//
// Each figure is the median of the runs (default 5), as a ratio to the pass and to the
// printout in order; the aims are of the latter. The peak memory of the run is printed after
// the printout in order and after the one reversed, which keeps every page's calls. The files
// go to a fresh folder below $LUKANA_BENCH_DIR (default: the system's temporary folder),
// removed at the end.
#include "platform/printing/painter_surface.h"
#include "platform/printing/print_recording.h"
#include "platform/printing/printer.h"
#include "platform/system/clock.h"
#include "platform/text/fonts.h"
#include "platform/windows/dialogs.h"
#include "scratch_folder.h"
#include "storage/months.h"
#include "storage/paths.h"
#include "storage/state.h"
#include "summaries/period_list_window.h"
#include "timed_runs.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>

using namespace lukana;
namespace fs = std::filesystem;

namespace {

const std::string kDepartmentName = "bench";
constexpr int kYear = 2003, kMonth = 3;
constexpr int kVouchersADay = 320; // 33 rows a page: 301 pages

void fail(const char* what) {
    std::fprintf(stderr, "print_bench: %s\n", what);
    std::exit(1);
}

void fillRegisters() {
    busyoCount = 1;
    busyoRecs[0].name = kDepartmentName;
    busyoRecs[0].id = 2;
    busyoNames[0] = kDepartmentName;
    busyoIds[0] = 2;
    denpyouBusyo = 0;
    siireCount = 50;
    for (int i = 0; i < siireCount; ++i) {
        siireNames[i] = "仕入先の酒店" + std::to_string(i);
        siireIds[i] = i + 1;
    }
    tekiyouCount = 20;
    for (int i = 0; i < tekiyouCount; ++i) {
        tekiyouNames[i] = "科目" + std::to_string(i);
        tekiyouIds[i] = i + 1;
    }
}

void writeMonth() {
    auto month = std::make_unique<DenpyouMonth>();
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int d = 1; d <= 31; ++d) {
        DenpyouDay& day = (*month)[d];
        day.denpyouCount = kVouchersADay;
        for (int i = 0; i < kVouchersADay; ++i) {
            day.fromKind[i] = 2;
            day.toKind[i] = 1;
            day.toId[i] = pick(1, siireCount);
            day.amount[i] = pick(100, 500000);
            day.entryType[i] = pick(0, 4);
            day.accountId[i] = pick(1, tekiyouCount);
        }
    }
    if (!writeDenpyouMonth(denpyouPath(kDepartmentName, kYear, kMonth), *month).ok())
        fail("cannot write the month");
}

// The print dialog answered with a PDF file, in the order and copies given.
void choosePdf(const QString& path, bool reverse, int copies) {
    platform::setPrinterHook([=](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrder(reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        printer.setCopyCount(copies);
        printer.setCollateCopies(false);
        return true;
    });
}

QPointF at(const platform::PrintCall& call, size_t i) {
    return {call.args[i], call.args[i + 1]};
}
QColor colourAt(const platform::PrintCall& call, size_t i) {
    return QColor(int(call.args[i]), int(call.args[i + 1]), int(call.args[i + 2]));
}

// The recorded pages drawn by one painter into a PDF file.
void drawPass(const platform::PrintRecording& recording, const QString& path) {
    using platform::PrintOp;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QPainter painter(&printer);
    platform::PainterSurface page(painter, QRectF(0, 0, printer.width(), printer.height()));
    for (size_t p = 0; p < recording.pages.size(); ++p) {
        if (p > 0)
            printer.newPage();
        for (const platform::PrintCall& call : recording.pages[p]) {
            switch (call.op) {
            case PrintOp::Scale:
                page.setScale(at(call, 0), at(call, 2));
                break;
            case PrintOp::FontSize:
                page.setFontSize(call.args[0]);
                break;
            case PrintOp::Text:
                page.text(at(call, 0), call.text);
                break;
            case PrintOp::LineWidth:
                page.setLineWidth(int(call.args[0]));
                break;
            case PrintOp::Line:
                if (call.args.size() == 7)
                    page.line(at(call, 0), at(call, 2), colourAt(call, 4));
                else
                    page.line(at(call, 0), at(call, 2));
                break;
            case PrintOp::Box:
                page.box(at(call, 0), at(call, 2));
                break;
            case PrintOp::ForeColor:
                page.setForeColor(colourAt(call, 0));
                break;
            case PrintOp::FillColor:
                page.setFillColor(colourAt(call, 0));
                break;
            case PrintOp::FillSolid:
                page.setFillSolid(call.args[0] != 0);
                break;
            case PrintOp::FilledBox:
                page.filledBox(at(call, 0), at(call, 2), colourAt(call, 4));
                break;
            case PrintOp::Pie:
                page.pie(at(call, 0), call.args[2], call.args[3], call.args[4]);
                break;
            case PrintOp::Clear:
                break;
            }
        }
    }
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFonts();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const std::string folder = scratchFolder("print-bench");
    driveRoot = folder;
    fs::create_directories(busyoFolderPath(kDepartmentName));
    fillRegisters();
    writeMonth();
    platform::setToday(platform::CalendarDay{kYear, kMonth, 15});
    curYear = kYear;
    curMonth = kMonth;
    curDay = 15;

    PeriodListWindow window;
    window.load();
    window.periodEntry()->setDates({kYear, kMonth, 1}, {kYear, kMonth, 31});
    window.recalculate();

    // The pages' calls, as the printer of the pass would measure them.
    auto recording = std::make_shared<platform::PrintRecording>();
    platform::setPrintoutHook([&](platform::Orientation orientation, const QString&) {
        recording->orientation = orientation;
        recording->sheet = platform::kSheetA4;
        return platform::Printout(platform::Printout::Status::Ready,
                                  std::make_unique<platform::RecordingPageWriter>(recording));
    });
    window.onPrintClicked();
    platform::setPrintoutHook({});
    if (!recording->ended)
        fail("the period list was not printed");

    const QString pdf = QString::fromStdString((fs::path(folder) / "list.pdf").string());
    const auto print = [&](bool reverse, int copies) {
        choosePdf(pdf, reverse, copies);
        return timed(runs, [&] { window.onPrintClicked(); });
    };
    const Timing pass = timed(runs, [&] { drawPass(*recording, pdf); });
    const Timing order = print(false, 1);
    const long orderPeak = peakKilobytes();
    const Timing reverse = print(true, 1);
    const long reversePeak = peakKilobytes();
    const Timing copies = print(false, 2);
    platform::setPrinterHook({});

    std::printf("%zu pages of %zu rows\n", recording->pages.size(), window.list().rows().size());
    std::printf("%-8s %10s %10s %8s %10s %6s %8s\n", "work", "ms", "pass ms", "ratio", "÷ order",
                "aim", "CPU");
    const auto line = [&](const char* work, Timing measured, const char* aim) {
        std::printf("%-8s %10.1f %10.1f %8.2f %10.2f %6s %8.2f\n", work, measured.seconds * 1000,
                    pass.seconds * 1000, measured.seconds / pass.seconds,
                    measured.seconds / order.seconds, aim, measured.cpuSeconds / pass.cpuSeconds);
    };
    line("order", order, "");
    line("reverse", reverse, "1.5");
    line("copies2", copies, "2.5");
    std::printf("peak memory: %ld MB after order, %ld MB after reverse\n", orderPeak / 1024,
                reversePeak / 1024);
    fs::remove_all(folder);
    return 0;
}
