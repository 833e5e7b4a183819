// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture sets and the naturalists' archive. Each set is an archive
// "Data/<name>.dat" holding the caption file "Teksty.txt" (one line per
// picture, Windows-1250) and the pictures "Im1.jpg", "Im2.jpg", ...; the
// naturalists' texts and portraits are in "Varia/Mens.dat". One archive
// reader, SetArchive, is re-opened by every loader on the file it needs.
//
//   PictureData data(&waits);
//   QStringList chooser;
//   data.OpenPictureData(programDir, settings, store, boxes, chooser);
//   Status s = data.LoadSetPicture(3, program().SetPicture); // Im3.jpg

#include "data/Result.h"
#include "data/VfsPak.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

class MessageBoxes;
class Waits;
struct Settings;
class SettingsStore;

class PictureData {
public:
    explicit PictureData(Waits* waits = nullptr);

    // Data start-up: lists the sets in ProgramDir/Data, shows "Brak pliku z
    // fotografiami" when there is none (or says that the folder can't be
    // read), otherwise puts SetIndex back to 0 (and saves the settings) when
    // it names no set and loads the current set's captions. With more than
    // one set the chooser gets "Zestaw nr 1 – Name", "Zestaw nr 2 – Name",
    // ... in the order of SetFiles (see chooserItem). Gives the error of
    // that save, for the caller to report.
    Status OpenPictureData(const QString& programDir, Settings& settings, SettingsStore& store, MessageBoxes& boxes,
                           QStringList& chooserItems);
    void ClosePictureData();
    // A set as the chooser names it: its number and its file's name without
    // the extension ("Zestaw nr 2 – Wycieczka do zoo"), so that a teacher
    // finds the set saved under that name.
    static QString chooserItem(int number, const QString& setName);

    // Reads the captions of set SetIndex into SetTexts and TextCount, and
    // the sound records of its questions ("Pytania.txt", when it has one)
    // into SetQuestions. A set of questions without pictures loads with no
    // captions. On any other failure (a caption file without a line
    // included) shows "Błąd" / "Problem z odczytem", keeps the old captions
    // and questions and gives false: the caller keeps the previous set
    // current.
    bool LoadSetTexts();

    // The current set's file name without its extension, as teachers named
    // it ("Ptaki z wycieczki"); empty when there is no current set.
    QString currentSetName() const;

    // What the picture games tell the pupil when the current set gives them
    // no picture, one wording per cause: no set in Data, a Data folder that
    // can't be read, a current set whose captions can't be read or are
    // empty, or that holds quiz questions and no pictures (naming its
    // file). Empty while the set has captions.
    QString unusableSetText() const;

    // Decodes picture N ("Im<N>.jpg") of set SetIndex into the picture, which
    // takes the picture's size, or 384 x 256 when it is larger (decoded
    // scaled down, then its centred 3:2 frame resized); then lets pending
    // window messages run and pauses 10 ms. Failures go back to the caller,
    // the picture unchanged.
    Status LoadSetPicture(int N, QImage& SetPicture);

    // The lines of a text of the naturalists' archive; on failure shows
    // "Błąd" / "Problem z odczytem" and gives nothing.
    std::optional<QStringList> LoadNaturalistText(const QString& member);

    // Decodes a portrait of the naturalists' archive into the bitmap.
    Status LoadNaturalistPhoto(const QString& member, QImage& bitmap);

    // The names of the files in the folder whose names end in "dat", letter
    // case ignored; directories are skipped. Sorted by name, letter case
    // ignored, so that the set numbers don't depend on the order in which the
    // file system lists them.
    static QStringList scanSetFileNames(const QString& folder);
    // The same names as base names (extension removed from the last ".").
    static QStringList ScanSetFiles(const QString& folder);
    // The order of those names.
    static bool bySetName(const QString& a, const QString& b);
    // The sets of several folders in one list, in that order: a set in a
    // later folder replaces one of the same name (letter case aside) in an
    // earlier one.
    struct SetList {
        QStringList names; // as SetFiles
        QStringList fileNames; // as the folders listed them
        QStringList paths;
    };
    static SetList scanSetFolders(const QStringList& folders);

    // The path of set `index` of SetFiles, by the name under which the folder
    // listed it ("ZESTAW.DAT" stays in capitals), or empty when there is none.
    QString setArchivePath(int index) const;
    QString naturalistArchivePath() const;

    // For windows that use the loaders without the data start-up (tests, the
    // naturalists' reader on its own).
    void setProgramDir(const QString& programDir) { m_programDir = programDir; }
    void setBoxes(MessageBoxes* boxes) { m_boxes = boxes; }
    void setWaits(Waits* waits) { m_waits = waits; }
    void setSettings(Settings* settings) { m_settings = settings; }
    // Folders whose sets are listed too, after ProgramDir/Data: a set in a
    // later folder replaces one of the same name (letter case aside) in an
    // earlier one (data/UserFolders.h). None by default.
    void setMoreSetFolders(const QStringList& folders) { m_moreSetFolders = folders; }

    QString DataFolder;
    TVfsPAK SetArchive;
    QStringList SetFiles;
    int SetCount = 0;
    QStringList SetTexts;
    int TextCount = 0;
    // The current set's own quiz questions, sound records only.
    QStringList SetQuestions;

private:
    void readProblem();
    // Set pictures larger than 384 x 256 are brought to that size;
    // portraits are decoded as they are.
    enum class PictureFit { AsItIs, SetPicture };
    Status loadArchiveBitmap(const QString& member, QImage& bitmap, PictureFit fit);

    QString m_programDir;
    // The file names behind SetFiles, as the folder listed them.
    QStringList m_setFileNames;
    // Their paths, when sets come from more than one folder.
    QStringList m_setPaths;
    QStringList m_moreSetFolders;
    void addMoreSetFolders();
    // Why the Data folder gave no sets when it could not be listed.
    QString m_folderProblem;
    // The last caption file that failed was there but held no line.
    bool m_emptyCaptions = false;
    // The current set holds questions and no pictures.
    bool m_questionsOnly = false;
    Settings* m_settings = nullptr;
    SettingsStore* m_store = nullptr;
    MessageBoxes* m_boxes = nullptr;
    Waits* m_waits = nullptr;
};

} // namespace lumora
