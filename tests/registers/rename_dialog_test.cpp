/*
 * Checks RenameDialog on its own. The RenamedList mode given to the constructor decides the
 * caption and which shared list the starting name comes from, read at renameIndex. runModal leaves
 * the outcome in renameResult. Cancel, an empty box or blanks only keep the old name; OK drops
 * commas from a new one.
 */
#include "register_fixture.h"

#include <QPushButton>

using namespace lukana;
using namespace lukana::platform;

TEST_F(RegisterTest, RenameDialogsTakeCaptionAndNameFromTheirMode) {
    // Slot 1 of each list gets a name. For departments, slot 1 is 支店 from the fixture.
    tekiyouNames[1] = "売掛金";
    menudRecs[1].name = "Beer";
    siireNames[1] = "酒店";
    tyNames[1] = "電気";
    mbunRecs[1].name = "Food";
    kouzaNames[1] = "みずほ";
    struct Case {
        RenamedList list;
        QString caption;
        QString name;
    } cases[] = {
        {RenamedList::Departments, "店舗目名変更", "支店"},
        {RenamedList::AccountTitles, "勘定科目名変更", "売掛金"},
        {RenamedList::MenuItems, "メニュー名変更", "Beer"},
        {RenamedList::Suppliers, "勘定科目名変更", "酒店"},
        {RenamedList::SubAccounts, "補助科目名変更", "電気"},
        {RenamedList::MenuCategories, "メニュー分類項目名変更", "Food"},
        {RenamedList::Banks, "Form1", "みずほ"},
    };
    renameIndex = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // A fresh dialog for each mode, so no text typed in one case carries over.
        auto dialog = std::make_unique<RenameDialog>(c.list);
        TestScript script;
        // The untyped callback gets the dialog as a generic Window and reaches its controls
        // through the dialog pointer.
        script.window([&](Window& w) {
            EXPECT_EQ(w.windowTitle(), c.caption);
            EXPECT_EQ(dialog->nameBox()->text(), c.name);
            dialog->nameBox()->setText("");
            dialog->okButton()->click(); // OK with an empty box keeps the name
        });
        runModal(*dialog);
        EXPECT_EQ(QString::fromStdString(renameResult), c.name);
    }
}

TEST_F(RegisterTest, RenameDialogCancelKeepsTheNameAndOkDropsCommas) {
    mbunRecs[0].name = "Food";
    renameIndex = 0;
    TestScript script;
    RenameDialog dialog(RenamedList::MenuCategories);
    // The same dialog object is run again each time, and each run needs its own queued callback.
    script.window([&](Window&) {
        dialog.nameBox()->setText("Snacks");
        dialog.cancelButton()->click();
    });
    runModal(dialog);
    EXPECT_EQ(renameResult, "Food");
    script.window([&](Window&) {
        dialog.nameBox()->setText("Sna,cks");
        dialog.okButton()->click();
    });
    runModal(dialog);
    EXPECT_EQ(renameResult, "Snacks");
    // Blanks only are no name: the old one stays.
    for (const char* blanks : {" ", "\u3000 ", "\t"}) {
        script.window([&](Window&) {
            dialog.nameBox()->setText(QString::fromUtf8(blanks));
            dialog.okButton()->click();
        });
        runModal(dialog);
        EXPECT_EQ(renameResult, "Food") << blanks;
    }
}
