// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CloseQuestion.h"

#include "ui/ColorButton.h"
#include "ui/ErrorReport.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Panel.h"

#include <QKeyEvent>

namespace lumora::shell {

namespace {

const QColor kGreen(0x1B, 0x65, 0x24);
const QColor kButton(0x00, 0x40, 0x00);

const QList<ui::ControlRow> kLayout = {
    { .name = "CloseQuestion", .geometry = { 0, 0, 226, 86 }, .color = kGreen },
    { .name = "Panel1", .geometry = { 0, 0, 226, 86 }, .color = kGreen },
    { .name = "Label1", .geometry = { 8, 16, 210, 13 }, .caption = "Czy zakończyć pracę z programem?", .fontColor = Qt::white, .bold = true },
    { .name = "BNie", .geometry = { 120, 52, 75, 20 }, .caption = "Nie", .color = kButton, .fontColor = Qt::white },
    { .name = "BTak", .geometry = { 32, 52, 75, 20 }, .caption = "Tak", .color = kButton, .fontColor = Qt::white },
};

} // namespace

CloseQuestion::CloseQuestion(QWidget* parent)
    : Form(parent, Kind::Dialog)
{
    setObjectName(QStringLiteral("CloseQuestion"));
    setFont(ui::programFont());
    setAccessibleName(QStringLiteral("Czy zakończyć pracę z programem?"));
    Panel1 = ui::makeControl<ui::Panel>(this, "Panel1");
    Panel1->setBevel(ui::Bevel::Raised);
    Label1 = ui::makeControl<ui::Label>(Panel1, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    BTak = ui::makeControl<ui::ColorButton>(Panel1, "BTak");
    BNie = ui::makeControl<ui::ColorButton>(Panel1, "BNie");
    ui::applyLayout(this, kLayout);
    setTabOrder(BTak, BNie);

    ui::connectGuarded(BTak, &ui::ColorButton::clicked, this, [this] { answer(true); });
    ui::connectGuarded(BNie, &ui::ColorButton::clicked, this, [this] { answer(false); });
}

void CloseQuestion::FormShow()
{
    m_confirmed = false;
    BNie->setFocus(Qt::OtherFocusReason);
}

void CloseQuestion::keyPressEvent(QKeyEvent* e)
{
    // Left and Right go between the two answers, as in the system's own
    // questions.
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        (focusWidget() == BTak ? BNie : BTak)->setFocus(Qt::OtherFocusReason);
        e->accept();
        return;
    }
    Form::keyPressEvent(e);
}

void CloseQuestion::answer(bool yes)
{
    m_confirmed = yes;
    closeForm();
}

} // namespace lumora::shell
