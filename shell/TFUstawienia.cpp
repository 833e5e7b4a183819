// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TFUstawienia.h"

#include "data/Cp1250.h"
#include "data/Settings.h"
#include "services/ReadAloud.h"
#include "ui/ErrorReport.h"
#include "ui/Layout.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QRadioButton>

#include <algorithm>

namespace lumora::shell {

namespace {

const QColor kGreen(0x1B, 0x65, 0x24);
const QColor kButton(0x00, 0x40, 0x00);

// Reading aloud sits at the bottom; the room above it, under the lock, is
// kept for the time allowed per quiz question.
const QList<ui::ControlRow> kLayout = {
    { .name = "FUstawienia", .geometry = { 0, 0, 226, 398 }, .color = kGreen },
    { .name = "Panel1", .geometry = { 0, 0, 226, 398 }, .color = kGreen },
    { .name = "Label1", .geometry = { 24, 10, 152, 13 }, .caption = "Zmiana ustawień programu", .fontColor = Qt::white, .bold = true },
    { .name = "RTempo", .geometry = { 8, 29, 208, 74 }, .caption = " Tempo pracy ", .fontColor = Qt::white },
    { .name = "BBlokuj", .geometry = { 8, 104, 208, 36 } },
    { .name = "CBlokuj", .geometry = { 8, 12, 185, 17 }, .caption = " Blokuj ponowny wybór obrazka", .fontColor = Qt::white },
    { .name = "RCzas", .geometry = { 8, 142, 208, 74 }, .caption = " Czas na pytanie w quizie ", .fontColor = Qt::white },
    { .name = "BCzytaj", .geometry = { 8, 218, 208, 58 } },
    { .name = "CCzytaj", .geometry = { 8, 10, 185, 17 }, .caption = " Czytaj na głos", .fontColor = Qt::white },
    { .name = "LCzytajPowod", .geometry = { 8, 28, 192, 26 }, .fontColor = QColor(0xFF, 0xE0, 0x80), .wordWrap = true },
    { .name = "BWyniki", .geometry = { 8, 278, 208, 78 } },
    { .name = "CWyniki", .geometry = { 8, 10, 118, 17 }, .caption = " Zapisuj wyniki", .fontColor = Qt::white },
    { .name = "BFolder", .geometry = { 128, 8, 72, 20 }, .caption = "Folder…", .color = kButton, .fontColor = Qt::white },
    { .name = "LWynikiFolder", .geometry = { 8, 30, 192, 26 }, .fontColor = QColor(0xFF, 0xE0, 0x80), .wordWrap = true },
    { .name = "CDziennik", .geometry = { 8, 56, 192, 17 }, .caption = " Pytaj o numer w dzienniku", .fontColor = Qt::white },
    { .name = "BWprowadz", .geometry = { 141, 365, 75, 20 }, .caption = "Wprowadź", .color = kButton, .fontColor = Qt::white },
    { .name = "BAnuluj", .geometry = { 61, 365, 75, 20 }, .caption = "Anuluj", .color = kButton, .fontColor = Qt::white },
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
    BWyniki = new ui::GroupBox(Panel1);
    BWyniki->setObjectName(QStringLiteral("BWyniki"));
    CWyniki = new ui::CheckBox(BWyniki);
    CWyniki->setObjectName(QStringLiteral("CWyniki"));
    BFolder = new ui::ColorButton(BWyniki);
    BFolder->setObjectName(QStringLiteral("BFolder"));
    LWynikiFolder = new ui::Label(BWyniki);
    LWynikiFolder->setObjectName(QStringLiteral("LWynikiFolder"));
    CDziennik = new ui::CheckBox(BWyniki);
    CDziennik->setObjectName(QStringLiteral("CDziennik"));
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
    setTabOrder(CCzytaj, CWyniki);
    setTabOrder(CWyniki, BFolder);
    setTabOrder(BFolder, CDziennik);
    setTabOrder(CDziennik, BAnuluj);
    CWyniki->setAccessibleDescription(QStringLiteral(
        "Każda skończona seria quizu i gra zapisuje się w wybranym folderze, także na dysku sieciowym; nauczyciel ogląda je w programie „Lumora – zestawy obrazków”."));
    BFolder->setHint(QStringLiteral("Wybierz folder wyników"));
    CDziennik->setAccessibleDescription(QStringLiteral("Na początku serii quiz pyta o numer ucznia w dzienniku (1–40); można go pominąć."));
    m_chooseFolder = [](QWidget* parent, const QString& current) {
        return QFileDialog::getExistingDirectory(parent, QStringLiteral("Folder wyników"), current);
    };
    connect(CWyniki, &QCheckBox::toggled, this, [this](bool on) {
        // Switched on without a folder: the teacher picks one now.
        if (on && m_resultsFolder.isEmpty())
            chooseResultsFolder();
        if (m_resultsFolder.isEmpty())
            CWyniki->setChecked(false);
        showResultsState();
    });
    ui::connectGuarded(BFolder, &ui::ColorButton::clicked, this, [this] { chooseResultsFolder(); });
    showResultsState();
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
    // The dialog says whether reading aloud can work: the service is
    // reached now, if nothing has asked for it before.
    if (m_reading)
        m_reading->wantSpeech();
    // Tempo 1..3 picks an item; below that none is selected, above it the
    // last. Clamped first: the file can hold any 32-bit value.
    RTempo->setItemIndex(std::clamp(m_data->Tempo(), 0, 4) - 1);
    CBlokuj->setChecked(m_data->Blokada() == 1);
    // Until the teacher chooses, a pupil with a screen reader gets the long
    // time, and the dialog shows the time the quiz gives.
    const bool longForScreenReader = !m_data->CzasPytaniaChosen() && m_reading && m_reading->screenReader();
    m_shownTimeItem = questionTimeItem(longForScreenReader ? LongQuestionSeconds : m_data->CzasPytania());
    RCzas->setItemIndex(m_shownTimeItem);
    CCzytaj->setChecked(m_data->Czytaj() == 1);
    showReadingState();
    m_resultsFolder = m_data->Wyniki();
    m_folderProblem.clear();
    {
        const QSignalBlocker block(CWyniki);
        CWyniki->setChecked(!m_resultsFolder.isEmpty());
    }
    CDziennik->setChecked(m_data->Dziennik() == 1);
    showResultsState();
}

void TFUstawienia::chooseResultsFolder()
{
    const QString folder = m_chooseFolder ? m_chooseFolder(this, m_resultsFolder) : QString();
    if (folder.isEmpty())
        return;
    m_folderProblem.clear();
    if (!encodeCp1250(QDir::toNativeSeparators(folder))) {
        m_folderProblem = QStringLiteral("Tej nazwy folderu nie da się zapisać w ustawieniach; wybierz inny.");
        showResultsState();
        return;
    }
    m_resultsFolder = QDir::toNativeSeparators(folder);
    const QSignalBlocker block(CWyniki);
    CWyniki->setChecked(true);
    showResultsState();
}

void TFUstawienia::showResultsState()
{
    const bool on = CWyniki->isChecked();
    CDziennik->setEnabled(on);
    QString text = on ? QFontMetrics(LWynikiFolder->font()).elidedText(m_resultsFolder, Qt::ElideMiddle, 2 * LWynikiFolder->width())
                      : QStringLiteral("Wyniki nie są zapisywane.");
    if (!m_folderProblem.isEmpty())
        text = m_folderProblem;
    LWynikiFolder->setCaption(text);
    LWynikiFolder->setAccessibleName(on ? m_resultsFolder : text);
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
    // A time not chosen yet stays so until the teacher picks one: the quiz
    // gives a pupil with a screen reader the long time meanwhile.
    if (m_data->CzasPytaniaChosen() || RCzas->itemIndex() != m_shownTimeItem)
        m_data->setCzasPytania(questionTimes().value(RCzas->itemIndex(), StandardQuestionSeconds));
    // A disabled box keeps the teacher's choice for when speech works again.
    if (CCzytaj->isEnabled()) {
        m_data->setCzytaj(CCzytaj->isChecked() ? 1 : 0);
        if (m_reading)
            m_reading->setSwitch(m_data->Czytaj() == 1);
    }
    m_data->setWyniki(CWyniki->isChecked() ? m_resultsFolder : QString());
    m_data->setDziennik(CWyniki->isChecked() && CDziennik->isChecked() ? 1 : 0);
    // A file that cannot be written stops here: the dialog stays open.
    ui::check(m_data->SaveSettings());
    closeForm();
}

void TFUstawienia::BAnulujClick()
{
    closeForm();
}

} // namespace lumora::shell
