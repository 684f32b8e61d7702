/*
 * Runs the login dialog. The dialog either checks the typed password against the one held in
 * memory or, while passwMissing is set, stores the first password typed in passw.dat. The opener
 * sets passwMissing and password before running the window modally, as onRecoveryClicked does.
 * formLoad resets accepted_, OK sets it only on a match or a successful save, and Cancel clears
 * it, so the opener reads accepted() once the window has hidden.
 */
#include "login_window.h"

#include "login_files.h"
#include "platform/system/system_info.h"
#include "platform/windows/message_box.h"
#include "shell_state.h"
#include "storage/paths.h"
#include "storage/state.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace lukana {

using namespace platform;

LoginWindow::LoginWindow(QWidget* parent)
    : Window(parent), userNameBox_(new TextBox(BoxKind::Name, this)),
      passwordBox_(new TextBox(BoxKind::Password, this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)),
      cancelButton_(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this)) {
    setWindowTitle(QStringLiteral("ﾛｸﾞｵﾝ"));
    makeFixedDialog();
    setEscapeButton(cancelButton_);
    passwordBox_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    // A comma would cut the stored password short, so none can be typed.
    passwordBox_->setStripCommas(true);

    // The &U and &P mnemonics, together with the buddies, move the focus to the matching box.
    auto* userLabel = new QLabel(QStringLiteral("ﾕｰｻﾞｰ名(&U):"), this);
    userLabel->setBuddy(userNameBox_);
    auto* passwordLabel = new QLabel(QStringLiteral("ﾊﾟｽﾜｰﾄﾞ(&P):"), this);
    passwordLabel->setBuddy(passwordBox_);
    auto* note1 = new QLabel(QStringLiteral("初回に入力したパスワードが次回からのパスワードになりま"
                                            "すので、絶対に覚えておいてください。"),
                             this);
    auto* note2 = new QLabel(QStringLiteral("キャンセルをクリックした場合はタイムカード機能だけが"
                                            "使用できるようになります。"),
                             this);
    note1->setWordWrap(true);
    note2->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(userLabel, 0, 0);
    // The boxes span columns 1 and 2, the same columns as the OK and Cancel buttons below.
    grid->addWidget(userNameBox_, 0, 1, 1, 2);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(passwordBox_, 1, 1, 1, 2);
    grid->addWidget(note1, 2, 0, 1, 3);
    grid->addWidget(note2, 3, 0, 1, 3);
    grid->addWidget(okButton_, 4, 1);
    grid->addWidget(cancelButton_, 4, 2);
    setFixedWidth(380);

    setDefaultButton(okButton_);
    connect(okButton_, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { onCancelClicked(); });
}

void LoginWindow::formLoad() {
    accepted_ = false;
    userNameBox_->setText(userName());
    // The user name is filled in from userName(), and the focus goes straight to the password box.
    passwordBox_->setFocus();
}

void LoginWindow::onOkClicked() {
    const std::string typed = passwordBox_->text().toStdString();
    // On a first login the typed text, even an empty one, becomes the password. writePassword is
    // given only the path, so password is set before the call. After a failed write the previous
    // value is restored, and the window stays open for another try.
    if (passwMissing != 0) {
        const std::string before = password;
        password = typed;
        if (Status s = writePassword(rootFilePath("passw.dat")); !s) {
            password = before;
            msgBox(QStringLiteral("パスワードを保存できませんでした (passw.dat)。\r%1")
                       .arg(QString::fromStdString(s.message())),
                   Buttons::Ok, Icon::Critical);
            return;
        }
        accepted_ = true;
        hideWindow();
        return;
    }
    // The comparison is exact, with nothing trimmed.
    if (typed == password) {
        accepted_ = true;
        hideWindow();
        return;
    }
    msgBox(QStringLiteral("ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !"), Buttons::Ok,
           Icon::None, std::nullopt, QStringLiteral("ﾛｸﾞｲﾝ"));
    passwordBox_->setFocus();
    // The password typed again replaces the wrong one: a password box, unlike a figure box,
    // does not select its text on a click.
    passwordBox_->selectAll();
}

// Cancel leaves accepted() false whatever was typed; the opener decides what that means.
void LoginWindow::onCancelClicked() {
    accepted_ = false;
    hideWindow();
}

} // namespace lukana
