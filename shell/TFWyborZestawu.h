// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture-set chooser, opened modally with Ctrl+L when there is more
// than one set. Choosing an entry makes that set current; a click on the
// panel beside the list closes it with nothing changed.

#include "shell/ShellData.h"
#include "ui/ComboList.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace lumora::shell {

class TFWyborZestawu : public ui::Form {
    Q_OBJECT
public:
    TFWyborZestawu(QWidget* parent, ShellData* data);

    ui::Panel* Panel1;
    ui::Label* Label1;
    ui::ComboList* CWyborZestawu;

    void CWyborZestawuChange();
    void Panel1Click();

signals:
    // Another set became current, its captions read and the choice saved.
    void setChosen();

protected:
    // Return takes the set shown in the list; Escape leaves the set as it was.
    void FormAccept() override;
    void FormCancel() override { Panel1Click(); }

private:
    ShellData* m_data;
};

} // namespace lumora::shell
