/*
 * Backs one modal rename dialog used by seven registers. The RenamedList value picks the caption,
 * the list whose entry at the global renameIndex is read, and when the normal pointer is put back.
 * formLoad fills both the name box and renameResult with the current name. Closing by Cancel, or
 * pressing OK with a blank box, therefore leaves renameResult as the old name. onOkClicked
 * overwrites it only with a non-blank name, and the caller reads renameResult after the dialog has
 * closed.
 */
#include "rename_dialogs.h"

#include "platform/windows/pointer.h"
#include "register_list.h"
#include "storage/routines.h"
#include "storage/state.h"

#include <QGridLayout>
#include <QPushButton>

namespace lukana {

using namespace platform;

namespace {

// The name at renameIndex, empty when that is no position of the list.
template <class List, class Name> std::string nameAt(const List& list, int count, Name name) {
    // The index is checked against both the register's count and the vector's size. A negative
    // renameIndex, or a count larger than the stored vector, gives an empty name instead of an
    // out-of-range read; for example, count 5 with renameIndex 5 gives an empty string.
    if (renameIndex < 0 || renameIndex >= count || renameIndex >= static_cast<int>(list.size()))
        return {};
    return name(list[static_cast<size_t>(renameIndex)]);
}

// Name accessor for lists that store plain strings, so nameAt treats string vectors and record
// vectors alike.
const std::string& itself(const std::string& s) {
    return s;
}

QString caption(RenamedList list) {
    switch (list) {
    case RenamedList::Departments:
        return QStringLiteral("店舗目名変更");
    case RenamedList::AccountTitles:
    case RenamedList::Suppliers: // the caption users know for suppliers names account titles
        return QStringLiteral("勘定科目名変更");
    case RenamedList::MenuItems:
        return QStringLiteral("メニュー名変更");
    case RenamedList::SubAccounts:
        return QStringLiteral("補助科目名変更");
    case RenamedList::MenuCategories:
        return QStringLiteral("メニュー分類項目名変更");
    case RenamedList::Banks:
        return QStringLiteral("Form1"); // this dialog never set a caption of its own
    }
    return {};
}

// Each case pairs a list with its own capacity constant and name accessor; an index that falls
// outside them leaves the box empty.
std::string currentName(RenamedList list) {
    switch (list) {
    case RenamedList::Departments:
        return nameAt(busyoRecs, kBusyoCapacity, [](const BusyoRec& r) { return r.name; });
    case RenamedList::AccountTitles:
        return nameAt(tekiyouNames, kTekiyouCapacity, itself);
    case RenamedList::MenuItems:
        return nameAt(menudRecs, kMenudCapacity, [](const MenuItem& m) { return m.name; });
    case RenamedList::Suppliers:
        return nameAt(siireNames, kSiireCapacity, itself);
    case RenamedList::SubAccounts:
        return nameAt(tyNames, kTyCapacity, itself);
    case RenamedList::MenuCategories:
        return nameAt(mbunRecs, kMbunCapacity, [](const MenuBunrui& b) { return b.name; });
    case RenamedList::Banks:
        return nameAt(kouzaNames, kKouzaCapacity, itself);
    }
    return {};
}

// When the dialog puts the normal pointer back: as it loads, and each time it becomes active.
struct PointerRule {
    bool normalOnLoad = true;
    bool normalOnActivate = false;
};

// The default rule restores the pointer on load only. Suppliers and sub-accounts also restore it
// on each activation, and banks only on activation.
PointerRule pointerRule(RenamedList list) {
    switch (list) {
    case RenamedList::Suppliers:
    case RenamedList::SubAccounts:
        return {true, true};
    case RenamedList::Banks:
        return {false, true};
    default:
        return {};
    }
}

} // namespace

RenameDialog::RenameDialog(RenamedList list, QWidget* parent)
    : Window(parent), nameBox_(new TextBox(BoxKind::Name, this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)),
      cancelButton_(new QPushButton(QStringLiteral("キャンセル"), this)), list_(list) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(nameBox_, 0, 0, 1, 2);
    grid->addWidget(okButton_, 1, 0);
    grid->addWidget(cancelButton_, 1, 1);
    setMinimumWidth(320);
    makeFixedDialog();
    setEscapeButton(cancelButton_);
    setDefaultButton(okButton_);
    connect(okButton_, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void RenameDialog::formLoad() {
    setWindowTitle(caption(list_));
    nameBox_->setText(QString::fromStdString(currentName(list_)));
    // Set before any edit, so Cancel, closing the window or an OK with a blank box all leave the
    // current name as the result.
    renameResult = nameBox_->text().toStdString();
    if (pointerRule(list_).normalOnLoad)
        setMousePointer(platform::Pointer::Normal);
}

void RenameDialog::formActivate() {
    if (pointerRule(list_).normalOnActivate)
        setMousePointer(platform::Pointer::Normal);
}

void RenameDialog::onOkClicked() {
    // An emptied box, or one of blanks only, keeps the old name.
    std::string name = KanmaNuki(nameBox_->text().toStdString());
    // Only a non-blank name replaces the preset result; the window closes either way.
    if (!isBlankName(name))
        renameResult = name;
    closeWindow();
}

void RenameDialog::onCancelClicked() {
    closeWindow();
}

} // namespace lukana
