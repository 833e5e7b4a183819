// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three settings that survive from one run to the next, kept in the
// file "Lumo.ini" in the program folder:
//
//   [DATA]
//   Folder=Data
//   Name=0      (SetIndex)
//   Tempo=3
//   Blokada=1
//
// each line ended by CR LF. A line "CzasPytania=" (seconds per quiz
// question, 0 for no limit) is written only once the teacher has chosen a
// time (or the time is other than the standard 9 seconds), and a line
// "Czytaj=1" only while the teacher
// has turned reading aloud on. The store reads the file at start-up (writing
// one with the defaults when there is none) and writes it whenever a value
// changes; callers change the value first and then call SaveSettings.
//
//   Settings settings;
//   SettingsStore store(settings);
//   store.LoadSettings(programDir);
//   settings.Tempo = 2;
//   store.SaveSettings();

#include "data/Result.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace lumora {

class MessageBoxes;

struct Settings {
    QString DataFolder; // value of Folder; the picture sets are always looked for in Data/
    int SetIndex = 0;
    int Tempo = 3;
    int Blokada = 1;
    int CzasPytania = 9; // seconds per quiz question; 0: no limit
    // The teacher chose the time: the file holds a CzasPytania line. Until
    // then the quiz may give a pupil with a screen reader the long time.
    bool CzasPytaniaChosen = false;
    // 1: texts are read aloud as they appear ("Czytaj na głos"); anything
    // else is off.
    int Czytaj = 0;
    // "Zapisuj wyniki": the folder finished series and games go to for the
    // teacher; empty, results are off. Kept as "Wyniki=<folder>", a line
    // written only when results are on.
    QString Wyniki;
    // 1: a quiz series starts by asking the pupil's number in the class
    // register ("Dziennik=1", written only while on, and only with results).
    int Dziennik = 0;
};

// The quiz times the settings dialog offers: the standard, a long time for
// a pupil who listens to the question, and no limit.
constexpr int StandardQuestionSeconds = 9;
constexpr int LongQuestionSeconds = 30;
constexpr int NoQuestionLimit = 0;
// A stored time is used when it is 0 (no limit) or 1 to this many seconds;
// any other value is taken as the standard.
constexpr int MaxQuestionSeconds = 3600;

// The values a settings file holds; a key that is missing or whose value is
// not a whole number is empty here and takes its default.
struct SettingsFileValues {
    QString Folder;
    std::optional<int> Name;
    std::optional<int> Tempo;
    std::optional<int> Blokada;
    std::optional<int> CzasPytania;
    std::optional<int> Czytaj;
    QString Wyniki;
    std::optional<int> Dziennik;
};

// Reads the text of a settings file: a key's line is the first line holding
// "=" whose text before the first "=" equals the key, letter case ignored;
// the value is the rest of the line, untrimmed.
SettingsFileValues parseSettingsFile(const QByteArray& bytes);

// The value of a key in the lines of a settings file, or nothing.
std::optional<QString> settingsValue(const QStringList& lines, const QString& key);

// Strict conversion to a 32-bit integer: optional blanks, an optional sign,
// then decimal digits and nothing else.
std::optional<int> parseStrictInt(const QString& text);

// The lines of the file, each ended by CR LF: five, then "CzasPytania=" when
// the quiz time is not the standard, "Czytaj=1" when reading aloud is on,
// and "Wyniki=" (with "Dziennik=1") when results are kept.
QByteArray settingsFileText(const Settings& settings);

// A settings file holds five short lines; reading stops after this many
// bytes, so that a huge file (a copying mistake, a damaged disk) costs no
// more than a proper one. Lines past it are not read.
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

class SettingsStore {
public:
    explicit SettingsStore(Settings& settings);

    // Reads ProgramDir/Lumo.ini into the settings, or writes one with the
    // defaults when there is none. A missing or unreadable value takes its
    // default; start-up always goes on with usable values. The error, when
    // there is one, says the file could not be read or written. Temporary
    // files ".Lumo.ini.lumora-tmp-XXXXXX" that an interrupted save left
    // behind are removed first.
    Status LoadSettings(const QString& programDir);

    // Writes the five lines through a temporary file beside Lumo.ini that
    // replaces it only when complete and flushed to the disk, so a failed
    // write (at any step, the flush included) keeps the previous content.
    // In a folder that takes no new file, a writable Lumo.ini is written in
    // place. When it fails, the values stay in memory, the program goes on,
    // and the error says why in Polish.
    Status SaveSettings();

    // The step that flushes a written file to the disk (fsync by default);
    // tests replace it to play a disk that fails at that moment.
    using FlushToDisk = std::function<bool(int fd)>;
    void setFlushToDisk(FlushToDisk flush) { m_flush = std::move(flush); }

    // When set, the first failure to write the file is shown to the pupil
    // once ("Błąd" / "Problem z zapisem ustawień"); later failures are only
    // returned, so a full or read-only disk doesn't bring a box at every
    // change.
    void setBoxes(MessageBoxes* boxes) { m_boxes = boxes; }

    QString fileName() const;
    Settings& settings() { return m_settings; }

private:
    // Each gives 0 when the file is written, else the errno of the step
    // that failed; folderRefused tells that no temporary file could be made.
    int writeThroughTemporaryFile(const QByteArray& text, bool& folderRefused);
    int writeInPlace(const QByteArray& text);
    void removeStaleTemporaryFiles() const;

    Settings& m_settings;
    FlushToDisk m_flush;
    QString m_programDir;
    MessageBoxes* m_boxes = nullptr;
    bool m_writeFailureShown = false;
};

} // namespace lumora
