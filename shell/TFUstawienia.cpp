// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TFUstawienia.h"

#include "data/Settings.h"
#include "ui/ErrorReport.h"
#include "ui/Layout.h"

#include <QRadioButton>

#include <algorithm>

namespace lumora::shell {

namespace {

const QColor kGreen(0x1B, 0x65, 0x24);
const QColor kButton(0x00, 0x40, 0x00);

const QList<ui::ControlRow> kLayout = {
    { .name = "FUstawienia", .geometry = { 0, 0, 226, 296 }, .color = kGreen },
    { .name = "Panel1", .geometry = { 0, 0, 226, 296 }, .color = kGreen },
    { .name = "Label1", .geometry = { 24, 10, 152, 13 }, .caption = "Zmiana ustawień programu", .fontColor = Qt::white, .bold = true },
    { .name = "RTempo", .geometry = { 8, 29, 208, 74 }, .caption = " Tempo pracy ", .fontColor = Qt::white },
    { .name = "BBlokuj", .geometry = { 8, 104, 208, 36 } },
    { .name = "CBlokuj", .geometry = { 8, 12, 185, 17 }, .caption = " Blokuj ponowny wybór obrazka", .fontColor = Qt::white },
    { .name = "RCzas", .geometry = { 8, 142, 208, 74 }, .caption = " Czas na pytanie w quizie ", .fontColor = Qt::white },
    // 8, 218, 208 x 36 is kept free for one more check box in a frame like BBlokuj.
    { .name = "BWprowadz", .geometry = { 141, 263, 75, 20 }, .caption = "Wprowadź", .color = kButton, .fontColor = Qt::white },
    { .name = "BAnuluj", .geometry = { 61, 263, 75, 20 }, .caption = "Anuluj", .color = kButton, .fontColor = Qt::white },
};

} // namespace

TFUstawienia::TFUstawienia(QWidget* parent, ShellData* data)
    : Form(parent, Kind::Dialog)
    , m_data(data)
{
    setObjectName(QStringLiteral("FUstawienia"));
    setFont(ui::programFont());
    setAccessibleName(QStringLiteral("Zmiana ustawień programu"));
    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevel(ui::Bevel::Raised);
    Label1 = new ui::Label(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RTempo = new ui::RadioGroup(Panel1);
    RTempo->setObjectName(QStringLiteral("RTempo"));
    BBlokuj = new ui::GroupBox(Panel1);
    BBlokuj->setObjectName(QStringLiteral("BBlokuj"));
    CBlokuj = new ui::CheckBox(BBlokuj);
    CBlokuj->setObjectName(QStringLiteral("CBlokuj"));
    RCzas = new ui::RadioGroup(Panel1);
    RCzas->setObjectName(QStringLiteral("RCzas"));
    BAnuluj = new ui::ColorButton(Panel1);
    BAnuluj->setObjectName(QStringLiteral("BAnuluj"));
    BWprowadz = new ui::ColorButton(Panel1);
    BWprowadz->setObjectName(QStringLiteral("BWprowadz"));
    ui::applyLayout(this, kLayout);
    RTempo->setItems({ QStringLiteral("Bardzo szybkie"), QStringLiteral("Szybkie"), QStringLiteral("Wolne") });
    RTempo->setFontColor(Qt::white);
    RTempo->setItemIndex(0);
    CBlokuj->setChecked(true);
    RCzas->setItems({ QStringLiteral("Standardowy (9 sekund)"), QStringLiteral("Długi (30 sekund)"),
        QStringLiteral("Bez limitu") });
    RCzas->setFontColor(Qt::white);
    RCzas->setItemIndex(0);
    // Tab goes from the lock on to the quiz time, then to the buttons.
    setTabOrder(CBlokuj, RCzas->button(0));
    setTabOrder(RCzas->button(0), RCzas->button(1));
    setTabOrder(RCzas->button(1), RCzas->button(2));
    setTabOrder(RCzas->button(2), BAnuluj);
    setTabOrder(BAnuluj, BWprowadz);

    ui::connectGuarded(BWprowadz, &ui::ColorButton::clicked, this, [this] { BWprowadzClick(); });
    ui::connectGuarded(BAnuluj, &ui::ColorButton::clicked, this, [this] { BAnulujClick(); });
}

void TFUstawienia::FormShow()
{
    // Tempo 1..3 picks an item; below that none is selected, above it the
    // last. Clamped first: the file can hold any 32-bit value.
    RTempo->setItemIndex(std::clamp(m_data->Tempo(), 0, 4) - 1);
    CBlokuj->setChecked(m_data->Blokada() == 1);
    RCzas->setItemIndex(questionTimeItem(m_data->CzasPytania()));
}

const QList<int>& TFUstawienia::questionTimes()
{
    static const QList<int> times = { StandardQuestionSeconds, LongQuestionSeconds, NoQuestionLimit };
    return times;
}

int TFUstawienia::questionTimeItem(int seconds)
{
    if (const qsizetype at = questionTimes().indexOf(seconds); at >= 0)
        return int(at);
    return seconds > StandardQuestionSeconds ? 1 : 0;
}

void TFUstawienia::BWprowadzClick()
{
    m_data->setTempo(RTempo->itemIndex() + 1);
    m_data->setBlokada(CBlokuj->isChecked() ? 1 : 0);
    m_data->setCzasPytania(questionTimes().value(RCzas->itemIndex(), StandardQuestionSeconds));
    // A file that cannot be written stops here: the dialog stays open.
    ui::check(m_data->SaveSettings());
    closeForm();
}

void TFUstawienia::BAnulujClick()
{
    closeForm();
}

} // namespace lumora::shell
