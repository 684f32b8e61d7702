/*
 * Provides the backup and recovery dialogs, both built on DriveChoiceDialog, which lists writable
 * volumes and lets the user add any folder. The chosen entry is kept in the shared backupDrive
 * string with native separators. formLoad picks a starting entry, formActivate stores it, and each
 * user change is checked for readiness before it is stored. Backup copies the data root to
 * backupDrive; recovery settles and restores from there and sets recovDone by outcome. Hooks can
 * replace the volume list and the folder picker.
 */
#include "backup.h"

#include "data_transfer.h"
#include "dialog_support.h"
#include "platform/windows/message_box.h"
#include "platform/windows/pointer.h"
#include "shell_state.h"
#include "storage/paths.h"
#include "volume_table.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include <filesystem>

namespace lukana {

using namespace platform;

namespace {

// Function-local statics hold the hooks; an empty hook means the real volume list or folder dialog
// is used.
VolumeListHook& volumeHook() {
    static VolumeListHook hook;
    return hook;
}

FolderChoiceHook& folderHook() {
    static FolderChoiceHook hook;
    return hook;
}

bool isReady(const QString& path) {
    const QStorageInfo volume(path);
    // A folder counts as ready only when its volume is valid and ready and the path itself is a
    // directory.
    return volume.isValid() && volume.isReady() && QFileInfo(path).isDir();
}

QString entryText(const VolumeEntry& v) {
    return v.label.isEmpty() ? v.path : QStringLiteral("%1 (%2)").arg(v.path, v.label);
}

std::string local(const QString& path) {
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

std::vector<VolumeEntry> writableVolumes() {
    if (volumeHook())
        return volumeHook()();
    // Volumes come from this process's mount table; if it cannot be opened the list is empty.
    std::vector<VolumeEntry> list;
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return list;
    for (const std::string& point : persistentMountPoints(mounts.readAll().toStdString())) {
        const QStorageInfo v(QString::fromStdString(point));
        // Read-only and unready mounts are left out, since a backup must write to the chosen
        // place.
        if (v.isValid() && v.isReady() && !v.isReadOnly())
            list.push_back({v.rootPath(), v.name()});
    }
    return list;
}

void setVolumeListHook(VolumeListHook hook) {
    volumeHook() = std::move(hook);
}
void setFolderChoiceHook(FolderChoiceHook hook) {
    folderHook() = std::move(hook);
}

// ---------------------------------------------------------------- the shared drive choice

DriveChoiceDialog::DriveChoiceDialog(const QString& caption, const QString& label, QWidget* parent)
    : Window(parent), driveChoice_(new ComboBox(this)), driveLabel_(new QLabel(label, this)),
      otherFolderButton_(new QPushButton(QStringLiteral("別のフォルダー..."), this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)),
      cancelButton_(new QPushButton(QStringLiteral("キャンセル"), this)) {
    setWindowTitle(caption);
    makeFixedDialog();
    setEscapeButton(cancelButton_);
    setDefaultButton(okButton_);
    auto* choice = new QHBoxLayout;
    choice->addWidget(driveChoice_, 1);
    choice->addWidget(otherFolderButton_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(driveLabel_);
    layout->addLayout(choice);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    driveChoice_->onChange([this] { onDriveChanged(); });
    connect(otherFolderButton_, &QPushButton::clicked, this, [this] { onOtherFolderClicked(); });
}

void DriveChoiceDialog::formLoad() {
    // restoring_ stays set for the whole fill, so each index change here skips onDriveChanged's
    // readiness check and does not store anything.
    FlagScope filling(restoring_); // filling the list is no choice of the user's
    driveChoice_->clear();
    int start = 0;
    size_t longest = 0;
    for (const VolumeEntry& v : writableVolumes()) {
        driveChoice_->addItem(entryText(v), v.path);
        // Until one is chosen, it starts on the volume of the program's data, as a drive list does.
        const std::string mount = local(v.path);
        // Among mount points on the data's drive the longest is the closest. With / and /home both
        // holding data under /home, /home is chosen.
        if (!mount.empty() && isSameDrive(mount) && mount.size() > longest) {
            longest = mount.size();
            start = driveChoice_->count() - 1;
        }
    }
    // The folder chosen last in either dialog, a backup's folder the recovery's too, while it is
    // still there.
    const QString chosen = QString::fromStdString(backupDrive);
    // A stored folder that is no longer ready is ignored, leaving the start on the data's volume
    // or on the first entry.
    if (!chosen.isEmpty() && isReady(chosen)) {
        start = driveChoice_->findData(chosen);
        if (start < 0) {
            driveChoice_->addItem(chosen, chosen);
            start = driveChoice_->count() - 1;
        }
    }
    // An empty list shows no entry, so formActivate makes backupDrive empty and OK then reports
    // that no folder is chosen.
    driveChoice_->setListIndex(driveChoice_->count() > 0 ? start : -1);
}

void DriveChoiceDialog::formActivate() {
    // Stores the shown entry each time the dialog becomes active, since the choice made during
    // formLoad never reached onDriveChanged.
    backupDrive = local(entryPath(driveChoice_->listIndex()));
    setMousePointer(Pointer::Normal);
}

QString DriveChoiceDialog::entryPath(int index) const {
    // Item data holds the path, while the shown text may carry a label.
    return index >= 0 ? driveChoice_->itemData(index).toString() : QString();
}

void DriveChoiceDialog::onDriveChanged() {
    if (restoring_)
        return;
    const QString path = entryPath(driveChoice_->listIndex());
    if (path.isEmpty())
        return;
    // An unready choice is set back to the last stored folder under restoring_, so the reversal is
    // not checked again. If that folder is not listed, findData gives -1 and no entry is shown,
    // while backupDrive keeps its old value.
    if (!isReady(path)) {
        msgBox(QStringLiteral("デバイスが準備されていません"));
        FlagScope restoring(restoring_);
        driveChoice_->setListIndex(driveChoice_->findData(QString::fromStdString(backupDrive)));
        return;
    }
    backupDrive = local(path);
}

void DriveChoiceDialog::onOtherFolderClicked() {
    // The user's own folders lie below home; the program's working folder means nothing to them.
    const QString start = QDir::homePath();
    std::optional<QString> folder;
    if (folderHook())
        folder = folderHook()(start);
    else {
        const QString chosen = QFileDialog::getExistingDirectory(this, windowTitle(), start);
        if (!chosen.isEmpty())
            folder = chosen;
    }
    if (!folder)
        return;
    // An existing entry is reused instead of being added twice. Setting the index runs
    // onDriveChanged, which checks readiness and stores the folder.
    int index = driveChoice_->findData(*folder);
    if (index < 0) {
        driveChoice_->addItem(*folder, *folder);
        index = driveChoice_->count() - 1;
    }
    driveChoice_->setListIndex(index);
}

// ---------------------------------------------------------------- backup

BackupDialog::BackupDialog(QWidget* parent)
    : DriveChoiceDialog(QStringLiteral("データのバックアップ"),
                        QStringLiteral("バックアップ先のドライブを指定してください。"), parent) {
    connect(okButton(), &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton(), &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void BackupDialog::onOkClicked() {
    if (backupDrive.empty()) {
        msgBox(QStringLiteral("フォルダが選択されていません"));
        return;
    }
    // The same drive: the chosen folder is the data root, lies inside it or holds it, so the
    // copy would land in its own source.
    if (isSameDrive(backupDrive)) {
        msgBox(QStringLiteral("同じドライブには処理できません。"));
        return;
    }
    // The busy pointer covers only the copy and is set back before any message is shown.
    setMousePointer(Pointer::Busy);
    const Status copied = backupDataRoot(backupDrive);
    setMousePointer(Pointer::Normal);
    // On failure the dialog stays open, so another drive can be chosen.
    if (!copied) {
        QString text = QStringLiteral("書き込みに失敗しました。フロッピーディスクならば書込み保護か"
                                      "、またはデータが入りきらない可能性があります。その場合は別"
                                      "のデバイス(MOなど)をご用意ください。\r%1")
                           .arg(QString::fromStdString(copied.message()));
        // A failed copy leaves the older one as it was. The new one is made whole beside it
        // before they change places, so a device that took the same backup before may be short
        // of room now.
        std::error_code ec;
        // The extra text is added only when an earlier backup folder exists on the device.
        if (std::filesystem::is_directory(transferFolder(backupDrive), ec))
            text += QStringLiteral("\r以前のバックアップは元のままです。"
                                   "\rバックアップは以前のバックアップを残したまま、その横に新し"
                                   "いコピーを作り終えてから入れ替えます。"
                                   "\r作る間はもう一組分の空き容量が要ります（前回入ったデバイス"
                                   "でも入りきらないことがあります）。");
        msgBox(text);
        return;
    }
    msgBox(QStringLiteral("バックアップが正常に終了しました"));
    unloadWindow();
}

void BackupDialog::onCancelClicked() {
    unloadWindow();
}

// ---------------------------------------------------------------- recovery

RecoveryDialog::RecoveryDialog(QWidget* parent)
    : DriveChoiceDialog(QStringLiteral("データのリカバリー"),
                        QStringLiteral("バックアップの保存してあるドライブを指定してください。"),
                        parent) {
    connect(okButton(), &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton(), &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void RecoveryDialog::onOkClicked() {
    if (backupDrive.empty()) {
        msgBox(QStringLiteral("フォルダが選択されていません"));
        return;
    }
    if (isSameDrive(backupDrive)) {
        msgBox(QStringLiteral("同じドライブから処理できません。"));
        return;
    }
    const std::string source = transferFolder(backupDrive);
    // Checked before anything is settled or restored, so this refusal leaves both the backup and
    // the data root as they were.
    if (foldersOverlap(source, stagingFolder())) {
        msgBox(QStringLiteral("コピー元とコピー先が重なっているため処理できません。"));
        return;
    }
    // Reports a failure that left the data root as it was; the dialog stays open.
    auto untouched = [](const Status& s) {
        msgBox(QStringLiteral("リカバリー失敗しました。\r本体のデータは元のままです。\r%1")
                   .arg(QString::fromStdString(s.message())));
    };
    // A backup cut off between setting the older copy aside and giving the new one its name
    // holds no folder of that name; it is whole again once settled.
    if (Status settled = settleCopy(source); !settled) {
        untouched(settled);
        return;
    }
    std::error_code ec;
    // A missing folder after settling means there is no backup on that drive, not a failure.
    if (!std::filesystem::is_directory(source, ec)) {
        msgBox(QStringLiteral("そのドライブにバックアップデータはありません"));
        return;
    }
    setMousePointer(Pointer::Busy);
    const RestoreOutcome outcome = restoreDataRoot(backupDrive);
    setMousePointer(Pointer::Normal);
    if (outcome.status) {
        msgBox(QStringLiteral("リカバリーが正常に終了しました。リカバリーしたデータを利用するため"
                              "にソフトを終了しますので、もう一度起動してください。"));
        // recovDone becomes 1 after a successful restore and after one that replaced part of the
        // data root, and 0 after Cancel; a failure that left the data root untouched does not set
        // it.
        recovDone = 1;
        unloadWindow();
        return;
    }
    // When nothing in the data root changed, the dialog stays open with the untouched message.
    if (!outcome.dataRootTouched) {
        untouched(outcome.status);
        return;
    }
    const QString reason = QString::fromStdString(outcome.status.message());
    // The data root now mixes restored and older files: no window may go on with that.
    msgBox(QStringLiteral("リカバリー失敗しました。\r本体のデータは一部だけ置き換えられています。"
                          "ソフトを終了しますので、もう一度リカバリーしてください。\r%1")
               .arg(reason),
           Buttons::Ok, Icon::Critical);
    recovDone = 1;
    unloadWindow();
}

void RecoveryDialog::onCancelClicked() {
    recovDone = 0;
    unloadWindow();
}

} // namespace lukana
