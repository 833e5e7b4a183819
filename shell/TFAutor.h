// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The about window: a picture with the program's name and credits. The menu
// opens and closes it like an activity.

#include "ui/Announcer.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"

namespace lumora::shell {

class TFAutor : public ui::Form {
    Q_OBJECT
public:
    explicit TFAutor(QWidget* parent);

    ui::ImageControl* Image2;
    ui::Label* Label1;
    ui::Label* Label2;
    ui::Label* Label4;
    ui::Label* Label3;
    // What the window says to a screen reader.
    ui::Announcer* speech;

protected:
    // Opening says the window's title and its texts: it has no control to
    // take the focus and be heard.
    void FormShow() override;
};

} // namespace lumora::shell
