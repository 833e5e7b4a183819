// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives the keyboard back to the control that had it when a modal dialog or
// message box opened, once it has closed, whichever way. Without a window
// manager nothing else hands the keyboard back to the window below.
//
//   FocusReturn back(&dialog); // before the dialog opens
//   dialog.exec();             // the focus returns when `back` goes

#include <QPointer>
#include <QWidget>

namespace lumora::ui {

class FocusReturn {
public:
    // The control focused now; none inside `dialog` gets it back.
    explicit FocusReturn(const QWidget* dialog = nullptr);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_before;
    const QWidget* m_dialog;
};

} // namespace lumora::ui
