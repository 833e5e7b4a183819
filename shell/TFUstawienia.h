#pragma once

// The settings dialog: the puzzle's pace (Tempo) and the lock on choosing
// another picture during a puzzle (Blokada). Opened modally with Ctrl+U.

#include "shell/ShellData.h"
#include "ui/CheckBox.h"
#include "ui/ColorButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/RadioGroup.h"

#include <QGroupBox>

namespace lumora::shell {

class TFUstawienia : public ui::Form {
    Q_OBJECT
public:
    TFUstawienia(QWidget* parent, ShellData* data);

    ui::Panel* Panel1;
    ui::Label* Label1;
    ui::RadioGroup* RTempo;
    QGroupBox* BBlokuj;
    ui::CheckBox* CBlokuj;
    ui::ColorButton* BWprowadz;
    ui::ColorButton* BAnuluj;

    void BWprowadzClick();
    void BAnulujClick();

protected:
    void FormShow() override;
    // Return takes the values as "Wprowadź" does; Escape is "Anuluj".
    void FormAccept() override { BWprowadzClick(); }
    void FormCancel() override { BAnulujClick(); }

private:
    ShellData* m_data;
};

} // namespace lumora::shell
