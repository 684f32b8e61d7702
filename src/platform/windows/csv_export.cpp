/*
 * Lets the user choose where a CSV file goes, then writes it and says how that went. chooseTarget
 * reopens the save dialog until it gets a usable name, a cancel, or a yes to overwriting. write
 * builds the text under the busy pointer and stores it in csvText before calling writeCsvText.
 * saveCsvFile remembers the chosen folder before writing.
 */
#include "platform/windows/csv_export.h"

#include "platform/windows/dialogs.h"
#include "platform/windows/file_names.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "storage/routines.h"
#include "storage/state.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace lukana::platform {

namespace {

// A file marked read-only keeps its contents even for root, who could rename over it.
bool readOnly(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    // Either all write bits are clear or access() refuses writing; a path stat cannot read counts
    // as not read-only, so a new file can still be made.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The question names the file, extension and all: the name typed may have been given ".csv".
QString overwriteQuestion(const QString& path) {
    return QStringLiteral("そのファイルは存在します。書き換えますか？\n") +
           QDir::toNativeSeparators(path);
}

std::optional<QString> chooseTarget(const QString& fileName) {
    SaveFileRequest request;
    request.filter = QStringLiteral("csvﾌｧｲﾙ (*.csv)");
    request.folder = lastFolder(FileKind::Csv);
    if (!fileName.isEmpty())
        request.suggested = fileNameFrom({fileName}) + QStringLiteral(".csv");
    // The dialog asks nothing itself, because the loop below asks only after ".csv" is added, so
    // the question names the file actually written.
    request.askOverwrite = false;
    for (;;) {
        std::optional<QString> path = chooseSaveFile(request);
        if (!path || path->isEmpty())
            return std::nullopt;
        // For example "売上" becomes "売上.csv" before the length and existence checks.
        path = withExtension(*path, FileKind::Csv);
        if (fileNameTooLong(*path)) {
            msgBox(kFileNameTooLong);
            // A name too long reopens the dialog instead of ending the save.
            continue;
        }
        if (!QFileInfo::exists(*path))
            return path;
        // Answering no reopens the dialog so another name can be chosen.
        if (msgBox(overwriteQuestion(*path), Buttons::YesNo, Icon::Question, std::nullopt,
                   QStringLiteral("上書確認")) == Answer::Yes)
            return path;
    }
}

bool write(const QString& path, const std::function<std::string()>& buildText) {
    setMousePointer(Pointer::Busy);
    const std::string file = QFile::encodeName(path).toStdString();
    // The text is built only once a target exists, so a cancelled save never builds it.
    csvText = buildText();
    // The read-only check short-circuits, so nothing is written over such a file.
    const bool written = !readOnly(file) && writeCsvText(file).ok();
    setMousePointer(Pointer::Normal);
    return written;
}

} // namespace

CsvSaveResult saveCsvFile(const std::function<std::string()>& buildText, const QString& fileName) {
    std::optional<QString> path = chooseTarget(fileName);
    if (!path)
        return CsvSaveResult::Cancelled;
    // Remembered even if the write then fails, so the next dialog opens in the same folder.
    rememberFolder(FileKind::Csv, *path);
    if (!write(*path, buildText)) {
        msgBox(QStringLiteral("ファイルの作成に失敗しました"));
        return CsvSaveResult::Failed;
    }
    msgBox(QStringLiteral("ﾌｧｲﾙ処理に成功しました"));
    return CsvSaveResult::Saved;
}

} // namespace lukana::platform
