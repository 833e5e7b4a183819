// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question the close hot spot asks when the keyboard presses it:
// "Czy zakończyć pracę z programem?" with "Tak" and "Nie". "Nie" has the
// focus, so Return pressed by chance keeps the program open; the pupil who
// means it goes to "Tak" first (Tab, or the arrow keys). Escape answers no.
//
//   CloseQuestion q(mainWindow); q.showModal(); if (q.confirmed()) quit();

#include "ui/Form.h"

namespace lumora::ui {
class ColorButton;
class Label;
class Panel;
}

namespace lumora::shell {

class CloseQuestion : public ui::Form {
    Q_OBJECT
public:
    explicit CloseQuestion(QWidget* parent);

    bool confirmed() const { return m_confirmed; }

    ui::Panel* Panel1;
    ui::Label* Label1;
    ui::ColorButton* BTak;
    ui::ColorButton* BNie;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void answer(bool yes);

    bool m_confirmed = false;
};

} // namespace lumora::shell
