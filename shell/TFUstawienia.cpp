// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TFUstawienia.h"

#include "data/Settings.h"
#include "services/ReadAloud.h"
#include "ui/ErrorReport.h"
#include "ui/Layout.h"

#include <QRadioButton>

#include <algorithm>

namespace lumora::shell {

namespace {

const QColor kGreen(0x1B, 0x65, 0x24);
const QColor kButton(0x00, 0x40, 0x00);

// Reading aloud sits at the bottom; the room above it, under the lock, is
// kept for the time allowed per quiz question.
const QList<ui::ControlRow> kLayout = {
    { .name = "FUstawienia", .geometry = { 0, 0, 226, 318 }, .color = kGreen },
    { .name = "Panel1", .geometry = { 0, 0, 226, 318 }, .color = kGreen },
    { .name = "Label1", .geometry = { 24, 10, 152, 13 }, .caption = "Zmiana ustawień programu", .fontColor = Qt::white, .bold = true },
    { .name = "RTempo", .geometry = { 8, 29, 208, 74 }, .caption = " Tempo pracy ", .fontColor = Qt::white },
    { .name = "BBlokuj", .geometry = { 8, 104, 208, 36 } },
    { .name = "CBlokuj", .geometry = { 8, 12, 185, 17 }, .caption = " Blokuj ponowny wybór obrazka", .fontColor = Qt::white },
    { .name = "RCzas", .geometry = { 8, 142, 208, 74 }, .caption = " Czas na pytanie w quizie ", .fontColor = Qt::white },
    { .name = "BCzytaj", .geometry = { 8, 218, 208, 58 } },
    { .name = "CCzytaj", .geometry = { 8, 10, 185, 17 }, .caption = " Czytaj na głos", .fontColor = Qt::white },
    { .name = "LCzytajPowod", .geometry = { 8, 28, 192, 26 }, .fontColor = QColor(0xFF, 0xE0, 0x80), .wordWrap = true },
    { .name = "BWprowadz", .geometry = { 141, 285, 75, 20 }, .caption = "Wprowadź", .color = kButton, .fontColor = Qt::white },
    { .name = "BAnuluj", .geometry = { 61, 285, 75, 20 }, .caption = "Anuluj", .color = kButton, .fontColor = Qt::white },
};

} // namespace

TFUstawienia::TFUstawienia(QWidget* parent, ShellData* data, ReadAloud* reading)
    : Form(parent, Kind::Dialog)
    , m_data(data)
    , m_reading(reading)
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
    BCzytaj = new ui::GroupBox(Panel1);
    BCzytaj->setObjectName(QStringLiteral("BCzytaj"));
    CCzytaj = new ui::CheckBox(BCzytaj);
    CCzytaj->setObjectName(QStringLiteral("CCzytaj"));
    LCzytajPowod = new ui::Label(BCzytaj);
    LCzytajPowod->setObjectName(QStringLiteral("LCzytajPowod"));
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
    // Tab goes from the lock on to the quiz time, reading aloud, then the buttons.
    setTabOrder(CBlokuj, RCzas->button(0));
    setTabOrder(RCzas->button(0), RCzas->button(1));
    setTabOrder(RCzas->button(1), RCzas->button(2));
    setTabOrder(RCzas->button(2), CCzytaj);
    setTabOrder(CCzytaj, BAnuluj);
    CCzytaj->setAccessibleDescription(
        QStringLiteral("Pytania, odpowiedzi i wyniki czytane na głos. F5 czyta ponownie, Escape przerywa."));
    setTabOrder(BAnuluj, BWprowadz);
    // The service is reached after start-up and may come or go while the
    // dialog is open.
    if (m_reading)
        m_reading->setChangeHandler([this] { showReadingState(); });
    showReadingState();

    ui::connectGuarded(BWprowadz, &ui::ColorButton::clicked, this, [this] { BWprowadzClick(); });
    ui::connectGuarded(BAnuluj, &ui::ColorButton::clicked, this, [this] { BAnulujClick(); });
}

TFUstawienia::~TFUstawienia()
{
    if (m_reading)
        m_reading->setChangeHandler({});
}

void TFUstawienia::FormShow()
{
    // Tempo 1..3 picks an item; below that none is selected, above it the
    // last. Clamped first: the file can hold any 32-bit value.
    RTempo->setItemIndex(std::clamp(m_data->Tempo(), 0, 4) - 1);
    CBlokuj->setChecked(m_data->Blokada() == 1);
    RCzas->setItemIndex(questionTimeItem(m_data->CzasPytania()));
    CCzytaj->setChecked(m_data->Czytaj() == 1);
    showReadingState();
}

void TFUstawienia::showReadingState()
{
    const QString reason = m_reading ? m_reading->unavailableReason() : QStringLiteral("Brak usługi mowy.");
    CCzytaj->setEnabled(reason.isEmpty());
    LCzytajPowod->setCaption(reason);
    LCzytajPowod->setAccessibleName(reason);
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
    // A disabled box keeps the teacher's choice for when speech works again.
    if (CCzytaj->isEnabled()) {
        m_data->setCzytaj(CCzytaj->isChecked() ? 1 : 0);
        if (m_reading)
            m_reading->setSwitch(m_data->Czytaj() == 1);
    }
    // A file that cannot be written stops here: the dialog stays open.
    ui::check(m_data->SaveSettings());
    closeForm();
}

void TFUstawienia::BAnulujClick()
{
    closeForm();
}

} // namespace lumora::shell
