#pragma once
// Every window of the program derives from Window and is opened through this layer, so that
// its loading, activation and closing follow one set of rules:
// - loaded once (formLoad) before it is first shown;
// - activated (formActivate) when it is first shown and whenever a window that it opened
//   through the layer closes; never after a message box, a file or printer dialog, or a
//   focus change between applications;
// - a close request (close box, closeWindow) first commits the typing its entries hold
//   (pending_entry.h), then asks queryUnload; either may refuse it. The close box and Escape
//   drop a date typed first, without a message, in every window. A window that saves nothing
//   on closing (one with a Cancel, a list, an analysis) drops all that typing instead on its
//   close box and on Escape;
// - it opens centred on the window that opened it (the screen, for the first window).
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QEventLoop;
class QPushButton;

namespace lukana::platform {

class Window : public QWidget {
    Q_OBJECT
  public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    bool isLoaded() const { return loaded_; }
    // Open: loaded and neither hidden nor unloaded since.
    bool isOpen() const { return open_; }

    // Loads the window when it is not loaded yet: formLoad runs once.
    void load();
    // A close request as a button that closes makes it (its press committed what was typed):
    // queryUnload may refuse, else the window unloads. Returns true when the window is no
    // longer open.
    bool closeWindow();
    // Unloads without asking (the exit routine's unloading of other windows).
    void unloadWindow();
    // Hides the window; it stays loaded, its opener resumes.
    void hideWindow();

    // The button Enter clicks now, drawn as the default: a push button the user moved the
    // focus to with Tab, while it keeps the focus; else the button of the controls that hold
    // the focus (setEnterButton); else the default button. A button that merely kept the
    // focus after it was clicked, or after the picker or message it opened, takes no Enter.
    QAbstractButton* enterButton() const;

  protected:
    virtual void formLoad() {}
    virtual void formActivate() {}
    // False refuses the close.
    virtual bool queryUnload() { return true; }
    virtual void formUnload() {}

    // A dialog sized to its content: it keeps that size and has no maximise button. Called
    // by the constructor.
    void makeFixedDialog();
    // Escape clicks this button, as a Cancel. The window then saves nothing on closing: its
    // Cancel, Escape and its close box drop what its date boxes hold typed, without a message.
    void setEscapeButton(QAbstractButton* button);
    // The window saves nothing on closing (a list, an analysis, a dialog whose close box
    // drops its edits): its close box and Escape drop what its boxes hold typed, without a
    // message, where other windows commit it.
    void setClosingSavesNothing() { closingSavesNothing_ = true; }
    // A dialog without a Cancel: Escape closes it as its close box does.
    void setEscapeCloses() { escapeCloses_ = true; }
    // Enter clicks this button, as an OK (see enterButton).
    void setDefaultButton(QAbstractButton* button);
    // Controls that feed a button other than OK (a date and a rate for "add"): while the
    // focus is in one of them, or inside one, Enter clicks this button, so that what was
    // typed there is never dropped by an OK. Null: Enter there clicks no button.
    void setEnterButton(const QList<QWidget*>& controls, QAbstractButton* button);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    friend void runModal(Window&);
    friend void showModeless(Window&);
    void activate();
    void endModal();
    void placeOver(const QWidget* opener);
    void watchFocus();
    void showEnterButton();
    void mayBeDrawnDefault(QAbstractButton* button);

    bool loaded_ = false;
    bool open_ = false;
    bool unloading_ = false;
    bool fixedDialog_ = false;
    bool escapeCloses_ = false;
    bool closingSavesNothing_ = false;
    QAbstractButton* escapeButton_ = nullptr;
    QAbstractButton* defaultButton_ = nullptr;
    struct EnterArea {
        QList<QPointer<QWidget>> controls;
        QPointer<QAbstractButton> button;
    };
    std::vector<EnterArea> enterAreas_;
    QPointer<QPushButton> tabbedButton_;
    QList<QPointer<QPushButton>> drawnButtons_; // those that may be drawn as the default
    QMetaObject::Connection focusWatch_;
    QEventLoop* loop_ = nullptr;
};

// Opens the window modally and returns when it has closed (hidden or unloaded); the window
// beneath it is then activated. A window that closes itself while it loads is never shown.
void runModal(Window& window);

// Makes a window of type W and runs it modally.
template <class W> void openModal() {
    W window;
    runModal(window);
}

// Loads (if needed), shows and activates a window that is not modal: the main window.
void showModeless(Window& window);

// Loaded windows, oldest first.
std::vector<Window*> loadedWindows();

// The window a message box belongs to: the innermost open modal window, which is not the
// active one yet while it is being shown; else the active window.
QWidget* messageOwner();

// Test seam: when set, runModal loads, shows and activates the window and then hands it to
// the hook instead of entering a nested event loop. The hook acts on the window and closes it.
using ModalHook = std::function<void(Window&)>;
void setModalHook(ModalHook hook);

} // namespace lukana::platform
