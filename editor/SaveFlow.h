// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saving the set from the window: "Zapisz", "Zapisz jako…", "Zapisz w
// folderze programu" and the question about unsaved changes. The changed
// pictures are prepared in the background first (the window shows the
// progress and may cancel); an unfinished set is kept out of the folder the
// pupils' program reads, and the teacher is shown what to mend.
//
//   SaveFlow flow(&doc, window);
//   flow.whenSaved([&] { doc.reset({}, {}); });   // asks, saves, then goes on

#include <QObject>
#include <QStringList>
#include <functional>

class QMainWindow;

namespace lumora::editor {

class PicturePreparer;
class SetDocument;

// The file dialogs' filter for sets.
extern const QString kSetFileFilter;

// What keeps the set from being played, for the teacher (a short list,
// ShortList.h), and where the first problem is.
struct SaveProblems {
    QStringList errors;
    int firstPicture = -1;
    int firstQuestion = -1;
};
SaveProblems saveProblems(const SetDocument& doc);

class SaveFlow : public QObject {
    Q_OBJECT
public:
    // The changed pictures are made by `preparer` before each save.
    SaveFlow(SetDocument* doc, PicturePreparer* preparer, QMainWindow* window);

    // Where "Zapisz w folderze programu" saves.
    QString programDataFolder() const { return m_programData; }
    void setProgramDataFolder(const QString& folder) { m_programData = folder; }

    // `after` runs once the set is written.
    void save(std::function<void()> after = {});
    void saveAs(std::function<void()> after = {});
    void saveInProgramFolder();
    // Runs `proceed` once unsaved changes are saved or the teacher lets
    // them go; not at all when the teacher cancels.
    void whenSaved(std::function<void()> proceed);
    // Stops preparing the pictures; the set's file stays as it was.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void busyChanged(const QString& what, bool busy);
    void progress(int done, int total);
    // Before the teacher is told what to mend: the first problem is to be
    // put on screen.
    void problemToShow(const SaveProblems& problems);

private:
    // Saves into `path` after the changed pictures are prepared.
    void saveTo(const QString& path, std::function<void()> after);
    void write(const QString& path, const std::function<void()>& after);
    // Whether the set may be written to `path`: not when it is empty, nor
    // when it is unfinished and `path` is where the pupils would see it
    // (the teacher is offered another folder then, and `after` follows that
    // save).
    bool mayBeSavedIn(const QString& path, const std::function<void()>& after);
    // What the teacher picks in Lumora's set chooser (Ctrl+L) to play the
    // set saved as `path` in the program's Data folder.
    QString whereInTheChooser(const QString& path) const;

    SetDocument* m_doc;
    QMainWindow* m_window;
    PicturePreparer* m_preparer;
    QString m_programData;
    bool m_running = false;
};

} // namespace lumora::editor
