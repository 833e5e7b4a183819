// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Numer w dzienniku": before a quiz series, when the teacher asked for it,
// the pupil types the number in the class register (1 to 40), or leaves it
// empty. Only the number goes into the teacher's results, never a name.
//
//   RegisterNumberDialog d(quizWindow);
//   std::optional<int> n = d.ask();

#include "ui/ColorButton.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <optional>

namespace lumora {

class RegisterNumberDialog : public ui::Form {
    Q_OBJECT
public:
    explicit RegisterNumberDialog(QWidget* parent);

    ui::Panel* Panel1;
    ui::Label* LNumer;
    ui::Edit* ENumer;
    ui::Label* LUwaga;
    ui::ColorButton* BDalej;
    ui::ColorButton* BPomin;

    // Shows the dialog modally; the number typed, or nothing when it was
    // left empty or skipped.
    std::optional<int> ask();
    // The number in the box, when it is one from 1 to 40.
    static std::optional<int> numberOf(const QString& text);

protected:
    void FormShow() override;
    void FormAccept() override { BDalejClick(); }
    void FormCancel() override { BPominClick(); }

private:
    void BDalejClick();
    void BPominClick();
    std::optional<int> m_number;
};

} // namespace lumora
