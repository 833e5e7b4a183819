// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quiz/RegisterNumberDialog.h"

#include "data/ResultsFile.h"
#include "ui/ErrorReport.h"
#include "ui/Layout.h"
#include "ui/ProgramFont.h"

namespace lumora {

namespace {

// Asks a pupil for a class register number in a modal dialog and hands back the number or nothing.
// The constructor builds the controls, and ask() clears the stored result, shows the dialog and
// returns what the buttons left in m_number. BDalejClick stores a checked number and BPominClick
// clears it; Enter and Escape lead to the same two handlers.
const QColor kGreen(0x1B, 0x65, 0x24);
const QColor kButton(0x00, 0x40, 0x00);

// The row names repeat the object names given in the constructor, so a renamed control needs both
// changed.
const QList<ui::ControlRow> kLayout = {
    { .name = "FNumer", .geometry = { 0, 0, 226, 124 }, .color = kGreen },
    { .name = "Panel1", .geometry = { 0, 0, 226, 124 }, .color = kGreen },
    { .name = "LNumer", .geometry = { 16, 12, 194, 30 }, .caption = "Numer w dzienniku (1–40). Możesz go pominąć.",
        .fontColor = Qt::white, .bold = true, .wordWrap = true },
    { .name = "ENumer", .geometry = { 16, 48, 60, 21 } },
    { .name = "LUwaga", .geometry = { 84, 46, 126, 26 }, .fontColor = QColor(0xFF, 0xE0, 0x80), .wordWrap = true },
    { .name = "BDalej", .geometry = { 135, 90, 75, 20 }, .caption = "Dalej", .color = kButton, .fontColor = Qt::white },
    { .name = "BPomin", .geometry = { 55, 90, 75, 20 }, .caption = "Pomiń", .color = kButton, .fontColor = Qt::white },
};

} // namespace

RegisterNumberDialog::RegisterNumberDialog(QWidget* parent)
    : Form(parent, Kind::Dialog)
{
    setObjectName(QStringLiteral("FNumer"));
    setFont(ui::programFont());
    setWindowTitle(QStringLiteral("Numer w dzienniku"));
    setAccessibleName(windowTitle());
    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevel(ui::Bevel::Raised);
    LNumer = new ui::Label(Panel1);
    LNumer->setObjectName(QStringLiteral("LNumer"));
    ENumer = new ui::Edit(Panel1);
    ENumer->setObjectName(QStringLiteral("ENumer"));
    LUwaga = new ui::Label(Panel1);
    LUwaga->setObjectName(QStringLiteral("LUwaga"));
    BPomin = new ui::ColorButton(Panel1);
    BPomin->setObjectName(QStringLiteral("BPomin"));
    BDalej = new ui::ColorButton(Panel1);
    BDalej->setObjectName(QStringLiteral("BDalej"));
    ui::applyLayout(this, kLayout);
    ENumer->setTypingLimit(2);
    // The filter and the limit of two characters still let 0 or 99 through, so the range is
    // checked in numberOf.
    ENumer->setKeyFilter([](QChar c) { return c.isDigit() ? c : QChar(); });
    ENumer->setAccessibleName(QStringLiteral("Numer w dzienniku"));
    ENumer->setAccessibleDescription(QStringLiteral("Od 1 do 40. Enter: dalej, Escape: pomiń."));
    setTabOrder(ENumer, BPomin);
    setTabOrder(BPomin, BDalej);
    ui::connectGuarded(BDalej, &ui::ColorButton::clicked, this, [this] { BDalejClick(); });
    ui::connectGuarded(BPomin, &ui::ColorButton::clicked, this, [this] { BPominClick(); });
}

// Surrounding spaces are ignored and leading zeros do no harm: "07" gives 7. Empty text fails the
// conversion and gives nothing, as do "0" and numbers above MaxRegisterNumber.
std::optional<int> RegisterNumberDialog::numberOf(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > MaxRegisterNumber)
        return std::nullopt;
    return n;
}

std::optional<int> RegisterNumberDialog::ask()
{
    // Cleared first, so that a dialog closed without either button doesn't return the number from
    // an earlier call.
    m_number.reset();
    showModal();
    return m_number;
}

void RegisterNumberDialog::FormShow()
{
    // The quiz window keeps one dialog for all its series, so the last number and warning must go
    // before the next pupil types.
    ENumer->clear();
    LUwaga->setCaption(QString());
    ENumer->setFocus(Qt::OtherFocusReason);
}

void RegisterNumberDialog::BDalejClick()
{
    const QString text = ENumer->text().trimmed();
    // An empty box passes this check and ends as nothing, just like skipping; "41" keeps the
    // dialog open.
    if (!text.isEmpty() && !numberOf(text)) {
        // A number outside the register: the pupil types it again.
        LUwaga->setCaption(QStringLiteral("Wpisz liczbę od 1 do 40."));
        LUwaga->setAccessibleName(LUwaga->caption());
        ENumer->selectAll();
        ENumer->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_number = numberOf(text);
    closeForm();
}

void RegisterNumberDialog::BPominClick()
{
    m_number.reset();
    closeForm();
}

} // namespace lumora
