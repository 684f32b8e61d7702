#pragma once
// The rename dialog of the registers. A register sets renameIndex, shows the dialog of its list
// modally and reads renameResult after it has closed: the new name on OK, else the name the
// entry had.
#include "platform/controls/text_box.h"
#include "platform/windows/window.h"

#include <string>

class QPushButton;

namespace lukana {

// The list a rename dialog renames an entry of: it gives the caption and the current name.
enum class RenamedList {
    Departments,
    AccountTitles,
    MenuItems,
    Suppliers,
    SubAccounts,
    MenuCategories,
    Banks,
};

class RenameDialog : public platform::Window {
    Q_OBJECT
  public:
    explicit RenameDialog(RenamedList list, QWidget* parent = nullptr);

    platform::TextBox* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    void onOkClicked();
    void onCancelClicked();

  protected:
    void formLoad() override;
    void formActivate() override;

  private:
    platform::TextBox* nameBox_;
    QPushButton* okButton_;     // OK
    QPushButton* cancelButton_; // キャンセル

    RenamedList list_;
};

} // namespace lukana
