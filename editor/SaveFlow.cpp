// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFlow.h"

#include "Checks.h"
#include "PicturePreparer.h"
#include "ProgramFolder.h"
#include "Questions.h"
#include "SetDocument.h"
#include "SetFile.h"
#include "ShortList.h"
#include "data/PictureData.h"
#include "data/UserFolders.h"
#include "packing/CaptionRules.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStatusBar>

namespace lumora::editor {

const QString kSetFileFilter = QStringLiteral("Zestawy obrazków Lumory (*.dat);;Wszystkie pliki (*)");

// Only checks of level Error count here. The set's own come first, then the pictures' in order,
// then the questions'.
SaveProblems saveProblems(const SetDocument& doc)
{
    SaveProblems problems;
    QStringList& errors = problems.errors;
    for (const Check& c : setChecks(doc))
        if (c.level == Check::Error)
            errors.append(c.message);
    for (int i = 0; i < doc.count(); ++i)
        for (const Check& c : pictureChecks(doc.at(i)))
            if (c.level == Check::Error) {
                errors.append(QStringLiteral("Obrazek %1: %2").arg(i + 1).arg(c.message));
                // Relies on firstPicture starting below zero, and keeps the lowest index. With
                // errors in the pictures at 2 and 4 it stays 2, while the messages name them 3 and
                // 5, as the teacher counts.
                if (problems.firstPicture < 0)
                    problems.firstPicture = i;
            }
    errors += questionErrors(doc, &problems.firstQuestion);
    // Done last, when the first picture and question have been noted from the full checks.
    errors = shortList(errors);
    return problems;
}

SaveFlow::SaveFlow(SetDocument* doc, PicturePreparer* preparer, QMainWindow* window)
    : QObject(window)
    , m_doc(doc)
    , m_window(window)
    , m_preparer(preparer)
{
    // progress is connected once for the life of the object; finished is connected anew by each
    // saveTo(), since its handler carries that save's path and follow-up.
    connect(m_preparer, &PicturePreparer::progress, this, &SaveFlow::progress);
}

// True means the caller may go on and write to `path`. False means it must simply return: either
// nothing is to be saved, or saveAs() has already been started from here with the same `after`,
// and its choice of file comes through this check again.
bool SaveFlow::mayBeSavedIn(const QString& path, const std::function<void()>& after)
{
    // Either kind of content is enough: a set with questions and no pictures passes.
    if (m_doc->count() == 0 && m_doc->questions()->count() == 0) {
        QMessageBox::information(m_window, QStringLiteral("Nie ma czego zapisać"),
            QStringLiteral("Zestaw nie ma jeszcze żadnego obrazka ani pytania. Dodaj zdjęcia (Ctrl+I albo przeciągnij je do okna) "
                           "albo pytania na stronie „Pytania”."));
        return false;
    }
    // An unfinished set may go anywhere but where the pupils would see it.
    if (!isUnfinished(*m_doc) || !isProgramDataFolder(QFileInfo(path).absolutePath(), m_programData))
        return true;
    const SaveProblems problems = saveProblems(*m_doc);
    // Sent before the question is asked, so that whoever listens can turn to the first problem
    // whatever the answer will be.
    emit problemToShow(problems);
    const int answer = askTeacher(m_window, QMessageBox::Warning, QStringLiteral("Zestaw nie jest jeszcze gotowy"),
        QStringLiteral("W folderze programu Lumora są tylko gotowe zestawy: uczniowie widzą każdy z nich.\n\n"
                       "Do poprawienia:\n%1\n\n"
                       "Niedokończony zestaw możesz zapisać w innym folderze i dokończyć później.")
            .arg(problems.errors.join(u'\n')),
        // Return goes back: a teacher typing on with Return would otherwise
        // type into a file dialog she never asked for.
        { QStringLiteral("Zapisz w innym folderze…"), QStringLiteral("Wróć do poprawiania") }, 1, 1);
    if (answer == 0)
        saveAs(after);
    return false;
}

void SaveFlow::write(const QString& path, const std::function<void()>& after)
{
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = saveSetFile(*m_doc, path, &error);
    // Override cursors are stacked, so each one set needs one restore. It comes before the message
    // box, which would otherwise appear under the waiting cursor.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        QMessageBox::critical(m_window, QStringLiteral("Nie zapisano zestawu"),
            QStringLiteral("%1\n\nPoprzedni plik zestawu (jeśli był) pozostał bez zmian.").arg(error));
        // `after` is not run when saving fails: whenSaved() passes the action that was waiting for
        // the save, and it must not go ahead with the changes still unsaved.
        return;
    }
    const QString pictures = packing::pictureCount(m_doc->count());
    if (isUnfinished(*m_doc))
        m_window->statusBar()->showMessage(
            QStringLiteral("Zapisano niedokończony zestaw %1 (%2). Gdy będzie gotowy, zapisz go w folderze programu.")
                .arg(QDir::toNativeSeparators(path), pictures),
            15000);
    else
        m_window->statusBar()->showMessage(QStringLiteral("Zapisano %1 (%2).").arg(QDir::toNativeSeparators(path), pictures), 8000);
    // saveInProgramFolder() can hand on an empty function, and calling one throws.
    if (after)
        after();
}

// Every way of saving ends here: the folder is checked, the pictures are prepared, then write()
// makes the file. With preparation to wait for, this returns before the file is written, so what
// depends on the save belongs in `after`.
void SaveFlow::saveTo(const QString& path, std::function<void()> after)
{
    if (m_running || !mayBeSavedIn(path, after))
        return;
    // The handler of the last save stays connected after it is done. Without this, saving to A.dat
    // and then to B.dat would run both handlers and write A.dat again as well.
    disconnect(m_preparer, &PicturePreparer::finished, this, nullptr);
    connect(m_preparer, &PicturePreparer::finished, this, [this, path, after](const QString& error, bool cancelled) {
        // Cleared before write(), because `after` runs inside it and may start another save, which
        // saveTo() would refuse while this is still set.
        m_running = false;
        emit busyChanged({}, false);
        if (cancelled)
            m_window->statusBar()->showMessage(QStringLiteral("Zapisywanie przerwane; plik zestawu bez zmian."), 5000);
        else if (!error.isEmpty())
            QMessageBox::critical(m_window, QStringLiteral("Nie zapisano zestawu"), error);
        else
            write(path, after);
    });
    // Set before the preparation starts, so that a finished signal sent during prepareAll() is not
    // followed by the flag being set again, which would block all later saves.
    m_running = true;
    emit busyChanged(QStringLiteral("Przygotowywanie obrazków…"), true);
    // On false no signal is waited for: the busy state is taken back and the file is written
    // straight away.
    if (!m_preparer->prepareAll()) {
        m_running = false;
        emit busyChanged({}, false);
        write(path, after);
    }
}

void SaveFlow::save(std::function<void()> after)
{
    if (m_doc->filePath().isEmpty())
        return saveAs(std::move(after));
    saveTo(m_doc->filePath(), std::move(after));
}

void SaveFlow::saveAs(std::function<void()> after)
{
    // Tested here as well as in saveTo(), so that no file dialog opens for a save that would then
    // be refused.
    if (m_running)
        return;
    // An unfinished set can't stay in the program's folder: the dialog
    // starts among the teacher's documents then.
    const QString documents = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(setFileName(m_doc->setName()));
    const bool stayOut = isUnfinished(*m_doc) && isProgramDataFolder(QFileInfo(m_doc->filePath()).absolutePath(), m_programData);
    const QString start = m_doc->filePath().isEmpty() || stayOut ? documents : m_doc->filePath();
    QString path = QFileDialog::getSaveFileName(m_window, QStringLiteral("Zapisz zestaw jako"), start, kSetFileFilter);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
        path += QStringLiteral(".dat");
    saveTo(path, std::move(after));
}

void SaveFlow::saveInProgramFolder()
{
    // Only the folder of this path matters to the check; the real name is asked for below. An
    // unfinished set is thus turned away before the teacher types a name, and saveTo() checks
    // again with the final path.
    if (m_running || !mayBeSavedIn(QDir(m_programData).filePath(setFileName(m_doc->setName())), {}))
        return;
    QInputDialog ask(m_window);
    ask.setWindowTitle(QStringLiteral("Zapisz w folderze programu"));
    ask.setLabelText(QStringLiteral("Nazwa zestawu (nazwa pliku w folderze Data programu Lumora):"));
    ask.setTextValue(m_doc->filePath().isEmpty() ? QString() : m_doc->setName());
    ask.setOkButtonText(QStringLiteral("Zapisz"));
    ask.setCancelButtonText(QStringLiteral("Anuluj"));
    if (ask.exec() != QDialog::Accepted)
        return;
    const QString typed = ask.textValue();
    if (typed.trimmed().isEmpty())
        return;
    if (!QDir().mkpath(m_programData)) {
        QMessageBox::critical(m_window, QStringLiteral("Nie zapisano zestawu"),
            QStringLiteral("Nie można utworzyć folderu %1.").arg(QDir::toNativeSeparators(m_programData)));
        return;
    }
    const QString path = QDir(m_programData).filePath(setFileName(typed));
    // Saving over the set's own file needs no question. A set opened from Ptaki.dat in this folder
    // and named Ptaki again is saved at once; naming it Zoo when Zoo.dat exists asks first, and
    // only the first button goes on.
    if (QFileInfo::exists(path) && QFileInfo(path).absoluteFilePath() != QFileInfo(m_doc->filePath()).absoluteFilePath()
        && askTeacher(m_window, QMessageBox::Question, QStringLiteral("Zastąpić zestaw?"),
               QStringLiteral("W folderze programu jest już zestaw %1. Zastąpić go?").arg(QFileInfo(path).fileName()),
               { QStringLiteral("Zastąp"), QStringLiteral("Nie zastępuj") }, 1, 1)
            != 0)
        return;
    // Runs only after the file has been written, so the scan in whereInTheChooser() can find the
    // new set among the others.
    saveTo(path, [this, path] {
        QMessageBox::information(m_window, QStringLiteral("Zapisano w folderze programu"),
            QStringLiteral("Zestaw zapisano w %1.\n\n%2").arg(QDir::toNativeSeparators(path), whereInTheChooser(path)));
    });
}

QString SaveFlow::whereInTheChooser(const QString& path) const
{
    // Lumora numbers the sets of its Data folder in the order of their
    // names, as it lists them in the chooser; on Windows those of the
    // program's, the shared and the user's own folder together.
    const QString folder = QFileInfo(path).absolutePath();
#ifdef Q_OS_WIN
    QStringList folders
        = programFolders(QCoreApplication::applicationDirPath(), QProcessEnvironment::systemEnvironment()).setFolders;
    const bool listed = std::any_of(folders.cbegin(), folders.cend(),
        [&](const QString& f) { return QDir(f) == QDir(folder); });
    // A folder outside the program's list is numbered by itself, as its sets would not be found
    // among those of the listed folders.
    if (!listed)
        folders = QStringList { folder };
    const QStringList sets = PictureData::scanSetFolders(folders).names;
#else
    const QStringList sets = PictureData::ScanSetFiles(folder);
#endif
    // Drops the last suffix only, so "Ptaki.dat" is looked up as "Ptaki". A name that isn't found
    // gives the general hint without a number.
    const QString name = QFileInfo(path).completeBaseName();
    const int index = int(sets.indexOf(name));
    if (index < 0)
        return QStringLiteral("Przy następnym uruchomieniu Lumory wybierz go klawiszami Ctrl+L.");
    // The chooser's numbers start at 1, so index 0 is set 1. The name is filled in last, so a
    // percent sign in it is not taken for a place to fill.
    return QStringLiteral("Przy następnym uruchomieniu Lumory naciśnij Ctrl+L i wybierz „Zestaw nr %1 – %2”.")
        .arg(index + 1)
        .arg(name);
}

// For actions that would lose unsaved changes. `proceed` runs at once when there are none or they
// are given up, and after a successful write when they are saved, which may be after this has
// returned. If the teacher cancels, or the save fails or is interrupted, it doesn't run.
void SaveFlow::whenSaved(std::function<void()> proceed)
{
    if (!m_doc->isModified())
        return proceed();
    // The values are positions in the list of labels below. Cancel needs no branch: nothing
    // happens and the document stays as it is.
    enum { Save, Discard, Cancel };
    const int answer = askTeacher(m_window, QMessageBox::Question, kEditorTitle,
        QStringLiteral("Zestaw „%1” ma niezapisane zmiany. Zapisać je?").arg(m_doc->setName()),
        { QStringLiteral("Zapisz"), QStringLiteral("Nie zapisuj"), QStringLiteral("Anuluj") }, Save, Cancel);
    if (answer == Discard)
        proceed();
    else if (answer == Save)
        save(std::move(proceed));
}

void SaveFlow::cancel()
{
    // m_running is left alone here: the handler connected in saveTo() clears it when finished
    // arrives, and with `cancelled` set it writes no file.
    m_preparer->cancel();
}

} // namespace lumora::editor
