// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings dialog: the puzzle's pace (Tempo), the lock on choosing
// another picture during a puzzle (Blokada) and the time a quiz question
// gives (CzasPytania). Opened modally with Ctrl+U.

#include "shell/ShellData.h"
#include "ui/CheckBox.h"
#include "ui/ColorButton.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/RadioGroup.h"

namespace lumora::shell {

class TFUstawienia : public ui::Form {
    Q_OBJECT
public:
    TFUstawienia(QWidget* parent, ShellData* data);

    ui::Panel* Panel1;
    ui::Label* Label1;
    ui::RadioGroup* RTempo;
    ui::GroupBox* BBlokuj;
    ui::CheckBox* CBlokuj;
    ui::RadioGroup* RCzas;
    ui::ColorButton* BWprowadz;
    ui::ColorButton* BAnuluj;

    void BWprowadzClick();
    void BAnulujClick();

    // The seconds of the choices of RCzas, in their order.
    static const QList<int>& questionTimes();
    // The choice shown for a stored time: its own, else "Długi" for any
    // limit above the standard and the standard for the rest.
    static int questionTimeItem(int seconds);

protected:
    void FormShow() override;
    // Return takes the values as "Wprowadź" does; Escape is "Anuluj".
    void FormAccept() override { BWprowadzClick(); }
    void FormCancel() override { BAnulujClick(); }

private:
    ShellData* m_data;
};

} // namespace lumora::shell
