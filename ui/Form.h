// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A borderless window of the program. An activity window is a frameless
// child of the main window, so it appears exactly where the shell puts it
// (top-level windows cannot place themselves under Wayland). A dialog is a
// frameless top-level window shown modally and centred on the screen.
//
//   class TFormPuz : public ui::Form { void FormShow() override; ... };
//   FormPuz->move(offset); FormPuz->showForm(); ... FormPuz->closeForm();

#include <QColor>
#include <QImage>
#include <QWidget>

class QEventLoop;

namespace lumora::ui {

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Child, Dialog };
    explicit Form(QWidget* parent, Kind kind = Kind::Child);

    Kind kind() const { return m_kind; }
    void setColor(const QColor& c);
    // A picture painted unscaled from the top-left corner, under the controls.
    void setBackground(const QImage& picture);

    // Shows the window (on top of its siblings) and runs FormShow.
    void showForm();
    // Runs FormClose and hides the window; ends a modal showing. Closing the
    // window from outside (Alt+F4, the window manager) does the same.
    void closeForm();
    // Centres the dialog on the screen, shows it and waits until closeForm.
    void showModal();
    // Where a dialog of this size stands centred in the area: half the room
    // left over on each side, rounded to the nearest pixel, halves to even.
    static QPoint centredIn(const QRect& area, QSize size);
    bool isModalShowing() const { return m_loop != nullptr; }
    // Gives the focus to the first control that takes it with Tab; false
    // when the window has none.
    bool focusFirstControl();
    // The controls Tab visits, in their order.
    QList<QWidget*> tabControls() const;

signals:
    // Escape in an activity window: the pupil wants the reading stopped, or
    // else to go back to the menu.
    void escapePressed();
    // F5 in an activity window: read the window's text aloud again.
    void readAgainPressed();
    // F1 in an activity window: open the help.
    void helpPressed();

protected:
    virtual void FormShow() { }
    virtual void FormClose() { }
    // Return and Escape in a dialog that no control took for itself. A
    // dialog confirms with its own button; Escape closes it unchanged.
    virtual void FormAccept() { }
    virtual void FormCancel() { closeForm(); }
    // Tab and Shift+Tab go round the controls of this window only: they
    // never wander into the menu or another window behind it.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* e) override;
    // Keys stay in the window that has them: they do not travel on to the
    // main window, whose shortcuts act only while it has the focus itself.
    // Windows that handle keys call these at the end of their own handlers.
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    Kind m_kind;
    QImage m_background;
    QEventLoop* m_loop = nullptr;
};

} // namespace lumora::ui
