#include "platform/windows/translations.h"

#include "platform/text/fonts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTranslator>
#include <QTreeView>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace lukana::platform {

namespace {

// The texts of the print and page-setup dialogs that Qt's own Japanese translation lacks or
// leaves half English.
struct OwnText {
    const char* context;
    const char* source;
    const char* japanese;
};
constexpr OwnText kOwnTexts[] = {
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "片面"},
    {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "競合しているオプションがあります。直してください。"},
    {"QPageSize", "A3 Extra", "A3 エクストラ"},
    {"QPageSize", "A4 Extra", "A4 エクストラ"},
    {"QPageSize", "A4 Plus", "A4 プラス"},
    {"QPageSize", "A4 Small", "A4 スモール"},
    {"QPageSize", "A5 Extra", "A5 エクストラ"},
    {"QPageSize", "B5 Extra", "B5 エクストラ"},
    {"QPageSize", "Super A", "スーパー A"},
    {"QPageSize", "Super B", "スーパー B"},
    // Qt's translation leaves these half English ("レター Extra").
    {"QPageSize", "Legal Extra", "リーガル エクストラ"},
    {"QPageSize", "Letter Extra", "レター エクストラ"},
    {"QPageSize", "Letter Plus", "レター プラス"},
    {"QPageSize", "Letter Small", "レター スモール"},
};

// Answers only for its own table; every other text falls through to Qt's translation.
class OwnJapanese : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        if (!context || !source)
            return {};
        for (const OwnText& t : kOwnTexts)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
                return QString::fromUtf8(t.japanese);
        return {};
    }
    bool isEmpty() const override { return false; }
};

constexpr int kSizeColumn = 1, kTypeColumn = 2, kModifiedColumn = 3;

// Qt's file list writes sizes and modification times in the system's locale, whatever the
// default one, and names a folder's type untranslated; they follow the default (Japanese)
// locale instead.
class LocalListing : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn:
            if (!files->isDir(source))
                return fileSizeText(files->size(source));
            break;
        case kTypeColumn:
            if (files->isDir(source))
                return QStringLiteral("フォルダ");
            break;
        case kModifiedColumn:
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The types of what the dialog lists: folders, and files of the extensions its filters name.
QStringList listedTypes(const QFileDialog& dialog) {
    static const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
    QStringList types{QStringLiteral("フォルダ")};
    const QMimeDatabase mimes;
    for (const QString& filter : dialog.nameFilters())
        for (const auto& match : extension.globalMatch(filter))
            types << mimes
                         .mimeTypeForFile(QStringLiteral("a.") + match.captured(1),
                                          QMimeDatabase::MatchExtension)
                         .comment();
    return types;
}

// The size, type and date columns as wide as the longest size, type and date they can show,
// and as their headings: the dialog's own widths cut them ("47…イト", "CS…ント", "2026/1…").
// The date column, the last, no longer stretches to whatever room is left.
void fitColumns(QFileDialog& dialog, QTreeView& view) {
    const QFontMetrics metrics = view.fontMetrics();
    const int margins =
        2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + 4;
    const auto fit = [&](int col, const QStringList& texts) {
        int width = view.header()->sectionSizeHint(col);
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text) + margins);
        view.setColumnWidth(col, std::max(width, view.columnWidth(col)));
    };
    QStringList sizes;
    qint64 bytes = 1023; // the longest text of each unit up to TB
    for (int unit = 0; unit < 5; ++unit, bytes = bytes * 1024 + 1023)
        sizes << fileSizeText(bytes);
    view.header()->setStretchLastSection(false);
    fit(kSizeColumn, sizes);
    fit(kTypeColumn, listedTypes(dialog));
    fit(kModifiedColumn,
        {QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat)});
}

// The dialog opens wide enough for every column of its list beside a scroll bar, as far as
// the screen allows.
void widenToColumns(QFileDialog& dialog, const QTreeView& view) {
    int columns = 2 * view.frameWidth() +
                  view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    for (int col = 0; col < view.header()->count(); ++col)
        if (!view.isColumnHidden(col))
            columns += view.columnWidth(col);
    const int missing = columns - view.width();
    if (missing <= 0)
        return;
    int width = dialog.width() + missing;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    dialog.resize(width, dialog.height());
}

// A dialog without filters lists files of any type: once a folder is read, the type column
// and the dialog widen to the types listed.
void fitTypesListed(QFileDialog& dialog, QTreeView& view) {
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!files)
        return;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, &view, [&dialog, &view] {
        const int needed =
            static_cast<const QAbstractItemView&>(view).sizeHintForColumn(kTypeColumn);
        if (needed <= view.columnWidth(kTypeColumn))
            return;
        view.setColumnWidth(kTypeColumn, needed);
        widenToColumns(dialog, view);
    });
}

// Gives every file dialog the program shows its list in Japanese as it opens, those the
// print dialog opens itself included. A native dialog has no such list and is left alone.
class FileDialogListing : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched);
                dialog && !dialog->proxyModel()) {
                dialog->setProxyModel(new LocalListing(dialog));
                if (auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
                    fitColumns(*dialog, *view);
                    widenToColumns(*dialog, *view);
                    fitTypesListed(*dialog, *view);
                }
            }
        return false;
    }
};

} // namespace

QString fileSizeText(qint64 bytes) {
    const QLocale locale;
    if (bytes < 1024)
        return locale.toString(bytes) + QStringLiteral(" バイト");
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    double value = double(bytes);
    int unit = -1;
    while (value >= 1024 && unit + 1 < int(std::size(kUnits))) {
        value /= 1024;
        ++unit;
    }
    return locale.toString(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

bool installQtJapanese() {
    // A second set of translators and listings would only be asked in vain.
    static QPointer<QCoreApplication> installedIn;
    static bool loaded = false;
    if (installedIn && installedIn == QCoreApplication::instance())
        return loaded;
    installedIn = QCoreApplication::instance();
    // Dates and file types in the dialogs follow the default locale, not the system's.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Lives as long as the application: the translator must outlive every dialog.
    auto* translator = new QTranslator(QCoreApplication::instance());
    loaded =
        translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new OwnJapanese(QCoreApplication::instance()));
    QCoreApplication::instance()->installEventFilter(
        new FileDialogListing(QCoreApplication::instance()));
    return loaded;
}

void installProgramFontsAndJapanese() {
    installFonts();
    installQtJapanese();
}

} // namespace lukana::platform
