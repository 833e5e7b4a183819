// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The settings dialog: the puzzle's pace (Tempo), the lock on choosing
// The settings dialog: the puzzle's pace (Tempo), the lock on choosing
// another picture during a puzzle (Blokada), the time a quiz question gives
// (CzasPytania) and reading aloud (Czytaj). Opened modally with Ctrl+U.
// Where reading aloud can't work (no speech service, no Polish voice, a
// screen reader running) its box is disabled and the reason is shown under
// it; the stored choice is then kept as it is.

#include "shell/ShellData.h"
#include "ui/CheckBox.h"
#include "ui/ColorButton.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/RadioGroup.h"

#include <functional>

namespace lumora {
class ReadAloud;
}

namespace lumora::shell {

class TFUstawienia : public ui::Form {
    Q_OBJECT
public:
    TFUstawienia(QWidget* parent, ShellData* data, ReadAloud* reading = nullptr);
    ~TFUstawienia() override;

    ui::Panel* Panel1;
    ui::Label* Label1;
    ui::RadioGroup* RTempo;
    ui::GroupBox* BBlokuj;
    ui::CheckBox* CBlokuj;
    ui::RadioGroup* RCzas;
    ui::GroupBox* BCzytaj;
    ui::CheckBox* CCzytaj;
    ui::Label* LCzytajPowod; // why reading aloud can't be turned on now
    // "Zapisuj wyniki": the teacher's results folder and the register number.
    ui::GroupBox* BWyniki;
    ui::CheckBox* CWyniki;
    ui::ColorButton* BFolder;
    ui::Label* LWynikiFolder; // the folder chosen, or why it can't be kept
    ui::CheckBox* CDziennik;
    ui::ColorButton* BWprowadz;
    ui::ColorButton* BAnuluj;

    void BWprowadzClick();
    void BAnulujClick();

    // The seconds of the choices of RCzas, in their order.
    static const QList<int>& questionTimes();
    // The choice shown for a stored time: its own, else "Długi" for any
    // limit above the standard and the standard for the rest.
    static int questionTimeItem(int seconds);

    // How the results folder is chosen (Qt's folder dialog); tests answer
    // it themselves. Empty: the teacher cancelled.
    using FolderChooser = std::function<QString(QWidget* parent, const QString& current)>;
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

protected:
    void FormShow() override;
    // Return takes the values as "Wprowadź" does; Escape is "Anuluj".
    void FormAccept() override { BWprowadzClick(); }
    void FormCancel() override { BAnulujClick(); }

private:
    // Enables the reading box, or disables it and shows why.
    void showReadingState();
    void chooseResultsFolder();
    void showResultsState();

    ShellData* m_data;
    ReadAloud* m_reading;
    FolderChooser m_chooseFolder;
    QString m_resultsFolder; // as chosen in the dialog, kept on "Wprowadź"
    QString m_folderProblem; // why the folder last chosen can't be kept
    int m_shownTimeItem = 0; // the time choice shown when the dialog opened
};

} // namespace lumora::shell
