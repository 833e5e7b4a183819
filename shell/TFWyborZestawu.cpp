// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TFWyborZestawu.h"

#include "ui/ErrorReport.h"
#include "ui/Layout.h"

namespace lumora::shell {

namespace {

const QColor kGreen(0x1B, 0x65, 0x24);

const QList<ui::ControlRow> kLayout = {
    { .name = "FWyborZestawu", .geometry = { 0, 0, 226, 86 }, .color = kGreen },
    { .name = "Panel1", .geometry = { 0, 0, 226, 86 }, .color = kGreen },
    { .name = "Label1", .geometry = { 8, 16, 207, 13 }, .caption = "Wybierz zestaw lub kliknij w to okno", .fontColor = Qt::white, .bold = true },
    { .name = "CWyborZestawu", .geometry = { 16, 40, 193, 21 }, .hint = "Zestaw obrazków" },
};

} // namespace

TFWyborZestawu::TFWyborZestawu(QWidget* parent, ShellData* data)
    : Form(parent, Kind::Dialog)
    , m_data(data)
{
    setObjectName(QStringLiteral("FWyborZestawu"));
    setFont(ui::programFont());
    setAccessibleName(QStringLiteral("Wybierz zestaw"));
    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevel(ui::Bevel::Raised);
    Label1 = new ui::Label(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    CWyborZestawu = new ui::ComboList(Panel1);
    CWyborZestawu->setObjectName(QStringLiteral("CWyborZestawu"));
    CWyborZestawu->setItemHeight(13);
    ui::applyLayout(this, kLayout);

    ui::connectGuarded(CWyborZestawu, &ui::ComboList::userSelected, this, [this] { CWyborZestawuChange(); });
    ui::connectGuarded(Panel1, &ui::Panel::clicked, this, [this] { Panel1Click(); });
}

void TFWyborZestawu::CWyborZestawuChange()
{
    const int previous = m_data->SetIndex();
    m_data->setSetIndex(CWyborZestawu->itemIndex());
    closeForm();
    // A set whose captions can't be read is not made current: the previous
    // set stays, with its captions, and nothing is saved. LoadSetTexts has
    // told the pupil.
    if (!m_data->LoadSetTexts()) {
        m_data->setSetIndex(previous);
        return;
    }
    emit setChosen();
    ui::check(m_data->SaveSettings());
}

void TFWyborZestawu::FormAccept()
{
    if (CWyborZestawu->itemIndex() >= 0 && CWyborZestawu->itemIndex() != m_data->SetIndex())
        CWyborZestawuChange();
    else
        Panel1Click();
}

void TFWyborZestawu::Panel1Click()
{
    closeForm();
}

} // namespace lumora::shell
