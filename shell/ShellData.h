// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the shell's windows need from the settings store and the picture
// sets: the settings, saving them, the number of sets, reloading the
// captions of the current set, and the data start-up and shut-down.

#include "data/Result.h"

#include <QString>
#include <QStringList>

namespace lumora::shell {

class ShellData {
public:
    virtual ~ShellData() = default;

    virtual int SetIndex() const = 0;
    virtual void setSetIndex(int v) = 0;
    virtual int Tempo() const = 0;
    virtual void setTempo(int v) = 0;
    virtual int Blokada() const = 0;
    virtual void setBlokada(int v) = 0;
    // Seconds per quiz question, 0 for no limit; the standard 9 where no
    // store keeps it.
    virtual int CzasPytania() const { return 9; }
    // Setting the time is the teacher's choice: it holds from then on.
    virtual void setCzasPytania(int) { }
    // Whether the teacher has chosen the time (the store holds it).
    virtual bool CzasPytaniaChosen() const { return true; }
    // 1: texts are read aloud ("Czytaj na głos").
    virtual int Czytaj() const = 0;
    virtual void setCzytaj(int v) = 0;
    // "Zapisuj wyniki": the results folder (empty: off) and whether a quiz
    // series asks for the register number; off where no store keeps them.
    virtual QString Wyniki() const { return {}; }
    virtual void setWyniki(const QString&) { }
    virtual int Dziennik() const { return 0; }
    virtual void setDziennik(int) { }
    virtual int SetCount() const = 0;

    virtual Status LoadSettings(const QString& programDir) = 0;
    virtual Status SaveSettings() = 0;
    // Lists the sets, loads the current set's captions and gives the
    // chooser's entries ("Zestaw nr 1", ...) when there is more than one set.
    // The error is that of saving the settings when the stored set number
    // named no set and was put back to 0.
    virtual Status OpenPictureData(const QString& programDir, QStringList& chooserItems) = 0;
    virtual void ClosePictureData() = 0;
    // Reads the current set's captions; false (the pupil told, the old
    // captions kept) when they can't be read.
    virtual bool LoadSetTexts() = 0;
};

} // namespace lumora::shell
