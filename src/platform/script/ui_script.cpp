/*
 * Installs hooks that take the answers queued by answer(), window(), saveFile() and the printer
 * calls, one from the front of the matching queue for each dialog shown. Anything asked for that
 * the script did not queue is reported through fail_ and still gets a harmless answer so the code
 * under test can go on. Printer choice and printout share one queue, so each queued printer answer
 * serves whichever of the two comes next.
 */
#include "platform/script/ui_script.h"

namespace lukana::platform {

UiScript::UiScript(Failure fail) : fail_(std::move(fail)) {
    // Every box is recorded, expected or not.
    setMessageBoxHook([this](const MessageBoxRecord& box) {
        boxes_.push_back(box);
        if (answers_.empty()) {
            fail_(QStringLiteral("unexpected message box \"%1\" (%2)").arg(box.text, box.title));
            // An unexpected box still needs an answer to go on, so it gets the one that dismisses
            // it for its buttons.
            return dismissAnswer(box.buttons);
        }
        Answer a = answers_.front();
        answers_.pop_front();
        return a;
    });
    setModalHook([this](Window& w) {
        ++windowsShown_;
        if (windows_.empty()) {
            fail_(QStringLiteral("unexpected window %1 \"%2\"")
                      .arg(QString::fromLatin1(typeid(w).name()), w.windowTitle()));
            return;
        }
        // Taken off the queue before act runs, so a window opened from inside act takes the next
        // entry.
        auto act = std::move(windows_.front());
        windows_.pop_front();
        act(w);
        // act must close the window; one left open is reported.
        if (w.isOpen())
            fail_(QStringLiteral("window \"%1\" was left open").arg(w.windowTitle()));
    });
    setSaveFileHook([this](const SaveFileRequest& request) -> std::optional<QString> {
        saveRequests_.push_back(request);
        if (saveFiles_.empty()) {
            fail_(QStringLiteral("unexpected file-save dialog \"%1\"").arg(request.title));
            return std::nullopt;
        }
        SaveAnswer next = saveFiles_.front();
        saveFiles_.pop_front();
        // A queued cancel returns no path.
        if (!next.chosen)
            return std::nullopt;
        return next.path;
    });
    setPrinterHook([this](QPrinter&) {
        if (printers_.empty()) {
            fail_(QStringLiteral("unexpected printer choice"));
            return false;
        }
        PrinterAnswer next = printers_.front();
        printers_.pop_front();
        // Unavailable and None count as not chosen here; they only make a difference to printouts.
        return next.kind == PrinterAnswer::Kind::Chosen;
    });
    setPrintoutHook([this](Orientation orientation, const QString& documentName) -> Printout {
        if (printers_.empty()) {
            fail_(QStringLiteral("unexpected printer choice for \"%1\"").arg(documentName));
            // An unqueued printout is cancelled, so the caller stops without printing.
            return {Printout::Status::Cancelled, nullptr};
        }
        PrinterAnswer next = printers_.front();
        printers_.pop_front();
        switch (next.kind) {
        case PrinterAnswer::Kind::Cancelled:
            return {Printout::Status::Cancelled, nullptr};
        case PrinterAnswer::Kind::Unavailable:
            return {Printout::Status::Failed, nullptr};
        case PrinterAnswer::Kind::None:
            return {Printout::Status::NoPrinter, nullptr};
        case PrinterAnswer::Kind::Chosen:
            break;
        }
        auto recording = std::make_shared<PrintRecording>();
        // The orientation the answer turned to wins over the one asked for.
        recording->orientation = next.turned.value_or(orientation);
        recording->documentName = documentName;
        recording->dotsPerInch = next.dotsPerInch;
        recording->sheet = next.sheet;
        // Kept shared with the writer, so pages it writes later show up in printouts().
        printouts_.push_back(recording);
        return {Printout::Status::Ready,
                std::make_unique<RecordingPageWriter>(recording, next.failAtCall), next.choice};
    });
}

UiScript::~UiScript() {
    // The hooks go first, so no dialog raised during the checks below reaches this script.
    setMessageBoxHook({});
    setModalHook({});
    setSaveFileHook({});
    setPrinterHook({});
    setPrintoutHook({});
    if (!answers_.empty())
        fail_(QStringLiteral("%1 scripted message box answer(s) never used").arg(answers_.size()));
    if (!windows_.empty())
        fail_(QStringLiteral("%1 scripted window(s) never opened").arg(windows_.size()));
    if (!saveFiles_.empty() || !printers_.empty())
        fail_(QStringLiteral("scripted dialog answers never used"));
}

UiScript& UiScript::answer(Answer a) {
    answers_.push_back(a);
    return *this;
}

UiScript& UiScript::window(std::function<void(Window&)> act) {
    windows_.push_back(std::move(act));
    return *this;
}

UiScript& UiScript::saveFile(std::optional<QString> path) {
    // An empty optional stands for a cancelled dialog, and the path is then unused.
    saveFiles_.push_back({path.has_value(), path.value_or(QString())});
    return *this;
}

UiScript& UiScript::printer(bool chosen, int failAtCall) {
    printers_.push_back(
        {chosen ? PrinterAnswer::Kind::Chosen : PrinterAnswer::Kind::Cancelled, failAtCall});
    return *this;
}

UiScript& UiScript::printerAt(int dotsPerInch, Sheet sheet, std::optional<Orientation> turned) {
    printers_.push_back({PrinterAnswer::Kind::Chosen, 0, dotsPerInch, sheet, turned});
    return *this;
}

UiScript& UiScript::printerPages(const PageChoice& choice, int failAtCall) {
    printers_.push_back({PrinterAnswer::Kind::Chosen, failAtCall, 1200, {}, std::nullopt, choice});
    return *this;
}

UiScript& UiScript::printerUnavailable() {
    printers_.push_back({PrinterAnswer::Kind::Unavailable, 0});
    return *this;
}

UiScript& UiScript::noPrinter() {
    printers_.push_back({PrinterAnswer::Kind::None, 0});
    return *this;
}

std::vector<PrintRecording> UiScript::printouts() const {
    std::vector<PrintRecording> out;
    // Copies the recordings as they stand now.
    for (const auto& recording : printouts_)
        out.push_back(*recording);
    return out;
}

bool UiScript::done() const {
    // Only the queued answers count; the records of boxes and printouts do not.
    return answers_.empty() && windows_.empty() && saveFiles_.empty() && printers_.empty();
}

} // namespace lukana::platform
