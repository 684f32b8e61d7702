/*
 * Makes and checks the file names offered and typed in the save dialogs, and keeps the last folder
 * used for each kind for this run only, in a two-slot static array. fileNameFrom cleans the parts,
 * joins them and cuts the result to NAME_MAX bytes less the extension. withExtension and
 * fileNameTooLong check what the user typed. lastFolder falls back to the documents folder, or to
 * home when there is none.
 */
#include "platform/windows/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>
#include <climits>

namespace lukana::platform {

namespace {

std::array<QString, 2>& remembered() {
    static std::array<QString, 2> folders;
    return folders;
}

QString& folderOf(FileKind kind) {
    // Slot 0 holds the CSV folder and slot 1 the PDF folder.
    return remembered()[kind == FileKind::Csv ? 0 : 1];
}

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool forbidden(QChar c) {
    // Control characters below 0x20 and the nine characters Windows refuses in names.
    return c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c);
}

// A name as the file system counts it.
qsizetype nameBytes(const QString& name) {
    return QFile::encodeName(name).size();
}

// The text less as many whole characters from its end as it takes to be at most bytes long.
QString cutTo(QString text, qsizetype bytes) {
    while (!text.isEmpty() && nameBytes(text) > bytes)
        text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
    return text;
}

QString joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept << part;
    return kept.join(QLatin1Char('_'));
}

constexpr qsizetype kExtensionBytes = 4; // ".csv", ".pdf"

QString extensionOf(FileKind kind) {
    return kind == FileKind::Csv ? QStringLiteral(".csv") : QStringLiteral(".pdf");
}
constexpr qsizetype kNameBytes = NAME_MAX;

} // namespace

QString fileNameFrom(const QStringList& parts) {
    QStringList clean;
    for (const QString& part : parts) {
        clean << part.trimmed();
        for (QChar& c : clean.back())
            if (forbidden(c))
                c = QLatin1Char('_');
    }
    // With NAME_MAX 255 this leaves 251 bytes for the name before ".csv" or ".pdf".
    const qsizetype room = kNameBytes - kExtensionBytes;
    const qsizetype over = nameBytes(joined(clean)) - room;
    // If the joined name is 260 bytes, over is 9 and the department loses whole characters worth
    // at least 9 bytes. A department shorter than the excess becomes empty and joined drops it; a
    // single part is left to the final cut.
    if (over > 0 && clean.size() > 1)
        clean[1] = cutTo(clean[1], nameBytes(clean[1]) - over);
    return cutTo(joined(clean), room);
}

QString withExtension(const QString& path, FileKind kind) {
    const QString extension = extensionOf(kind);
    // An empty path or one ending in a folder separator has no file name and gets no extension.
    const bool named = !QFileInfo(path).fileName().isEmpty();
    // The comparison ignores case, so "a.PDF" is not given a second extension.
    return !named || path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

bool fileNameTooLong(const QString& path) {
    // Only the last component is measured; folder names may be longer.
    return nameBytes(QFileInfo(path).fileName()) > kNameBytes;
}

QString fileDate(int year, int month, int day) {
    QString text = QStringLiteral("%1%2")
                       .arg(year, 4, 10, QLatin1Char('0'))
                       .arg(month, 2, 10, QLatin1Char('0'));
    if (day > 0)
        text += QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    return text;
}

QString lastFolder(FileKind kind) {
    const QString& folder = folderOf(kind);
    // A folder removed since (a USB stick taken out) is no place to propose.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : documentsFolder();
}

void rememberFolder(FileKind kind, const QString& filePath) {
    // A relative path resolves against the current folder; an empty result leaves the remembered
    // folder as it was.
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!folder.isEmpty())
        folderOf(kind) = folder;
}

void forgetFolders() {
    // With both slots empty, lastFolder offers the documents folder again.
    remembered() = {};
}

} // namespace lukana::platform
