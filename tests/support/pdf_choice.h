#pragma once
// Answers every printer choice with print-to-file into one path, while it lives, after what
// else the user chose in the dialog (paper, orientation).
#include "platform/windows/dialogs.h"

#include <QPrinter>

#include <functional>
#include <string>

struct PdfChoice {
    explicit PdfChoice(
        const std::string& path, std::function<void(QPrinter&)> chosen = [](QPrinter&) {}) {
        lukana::platform::setPrinterHook([path, chosen](QPrinter& printer) {
            chosen(printer);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path));
            return true;
        });
    }
    ~PdfChoice() { lukana::platform::setPrinterHook({}); }
    PdfChoice(const PdfChoice&) = delete;
    PdfChoice& operator=(const PdfChoice&) = delete;
};
