// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's window offscreen: what the teacher's keys and clicks do to
// the set.

#include "EditorWindow.h"
#include "PictureForm.h"
#include "PictureStrip.h"
#include "RecoveryCopy.h"
#include "SetDocument.h"
#include "WindowFixtures.h"
#include "support/Typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;
using editortest::addPhotos;
using lumora::test::typeText;

namespace {

// The button of the open question whose text is `text`.
QAbstractButton* modalButton(const QString& text)
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text)
                return b;
    return nullptr;
}

} // namespace

class TestEditorWindow : public QObject {
    Q_OBJECT

private slots:
    // Copies of unsaved work go to a test folder, not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void setSummaryShowsEveryLine();
    void undoKeysUndoTheSetNotTheField();
    void deleteAndMoveFromTheKeyboard();
    void undoOfADeletionSelectsOnlyTheRestoredPicture();
    void titleShowsNameAndUnsavedMark();
    void closeWithUnsavedChangesAsks();
    void unfinishedSetIsSavedOutsideTheProgramFolderOnly();
    void workLeftByACrashIsOffered();
    void creditGoesToAllSelectedPictures();
    void dropGoesWhereItWasDropped();
    void listFollowsTheMovedPicture();
    void savedInTheProgramFolderSaysItsNumber();
};

// The set's summary beside the pictures grows with its lines: the warning
// about a small set, the pictures to mend and those with remarks all show
// without scrolling, the last one ("⚠ Uwagi: 1 obrazek.") included.
void TestEditorWindow::setSummaryShowsEveryLine()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.resize(1010, 730);
    window.show();
    addPhotos(window, dir.path(), 3);
    // Named and described but in no region: a remark, not an error.
    window.document()->setText(0, TextField::Name, QStringLiteral("lis"));
    window.document()->setText(0, TextField::Description, QStringLiteral("Rudy drapieżnik."));
    auto* summary = window.findChild<QLabel*>(QStringLiteral("setChecks"));
    QVERIFY(summary);
    QTRY_VERIFY(summary->text().contains(QStringLiteral("Uwagi: 1 obrazek.")));
    QVERIFY(summary->text().contains(QStringLiteral("Do poprawienia: 2 obrazki")));
    auto* box = window.findChild<QScrollArea*>(QStringLiteral("setChecksBox"));
    QVERIFY(box);
    QTRY_COMPARE(box->verticalScrollBar()->maximum(), 0);
    QVERIFY(box->viewport()->height() >= summary->heightForWidth(summary->width()));
}

void TestEditorWindow::undoKeysUndoTheSetNotTheField()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    addPhotos(window, dir.path(), 1);
    QLineEdit* name = window.findChild<PictureForm*>()->nameEdit();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("lis"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.document()->at(0).name, QString());
    QCOMPARE(name->text(), QString());
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("LIS"));
    // One more undo takes the added photo away.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.document()->count(), 0);
}

void TestEditorWindow::deleteAndMoveFromTheKeyboard()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    addPhotos(window, dir.path(), 3);
    auto* strip = window.findChild<PictureStrip*>();
    const QString first = window.document()->at(0).sourcePath;
    strip->setFocus();
    strip->setCurrentIndex(window.document()->index(0));
    QTest::keyClick(strip, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(window.document()->at(1).sourcePath, first);
    QCOMPARE(strip->currentRow(), 1);
    QTest::keyClick(strip, Qt::Key_Delete);
    QCOMPARE(window.document()->count(), 2);
    for (const PictureEntry& e : window.document()->pictures())
        QVERIFY(e.sourcePath != first);
}

void TestEditorWindow::undoOfADeletionSelectsOnlyTheRestoredPicture()
{
    // Ctrl is still down when Ctrl+Z restores the picture: the list must not
    // add it to the selection as a Ctrl+click would, or the next "Usuń
    // obrazek" deletes a picture that is not on screen.
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    addPhotos(window, dir.path(), 4);
    auto* strip = window.findChild<PictureStrip*>();
    strip->setFocus();
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualRect(window.document()->index(3)).center());
    const QString fourth = window.document()->at(3).sourcePath;
    const QString second = window.document()->at(1).sourcePath;
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualRect(window.document()->index(1)).center());
    QTest::keyClick(strip, Qt::Key_Delete);
    QCOMPARE(window.document()->count(), 3);
    QTest::keyClick(strip, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.document()->count(), 4);
    QCOMPARE(strip->currentRow(), 1);
    QCOMPARE(strip->selectedRows(), QList<int> { 1 });
    // Delete now takes exactly the picture on screen.
    QTest::keyClick(strip, Qt::Key_Delete);
    QCOMPARE(window.document()->count(), 3);
    QStringList left;
    for (const PictureEntry& e : window.document()->pictures())
        left.append(e.sourcePath);
    QVERIFY(!left.contains(second));
    QVERIFY(left.contains(fourth));
}

void TestEditorWindow::titleShowsNameAndUnsavedMark()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Nowy zestaw[*] – Lumora – zestawy obrazków"));
    QVERIFY(!window.isWindowModified());
    addPhotos(window, dir.path(), 1);
    QVERIFY(window.isWindowModified());
    window.document()->setFilePath(dir.path() + "/Ptaki.dat");
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Ptaki[*]")));
}

void TestEditorWindow::closeWithUnsavedChangesAsks()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    addPhotos(window, dir.path(), 1);
    QString asked;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = box->text();
        for (QAbstractButton* b : box->buttons())
            buttons.append(b->text());
        // Escape is "Anuluj".
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QVERIFY(!window.close());
    QVERIFY(asked.contains(QStringLiteral("niezapisane zmiany")));
    // The buttons say what they do, in Polish, whatever the system's language.
    buttons.sort();
    QCOMPARE(buttons, (QStringList { QStringLiteral("Anuluj"), QStringLiteral("Nie zapisuj"), QStringLiteral("Zapisz") }));
    QVERIFY(window.isVisible());
    // Letting the changes go closes the window.
    QTimer::singleShot(0, [&] {
        if (QAbstractButton* b = modalButton(QStringLiteral("Nie zapisuj")))
            b->click();
    });
    window.close();
    QTRY_VERIFY(!window.isVisible());
}

void TestEditorWindow::unfinishedSetIsSavedOutsideTheProgramFolderOnly()
{
    // Two photos without names or descriptions: the set can't be played yet.
    QTemporaryDir dir;
    const QString data = dir.path() + "/Data";
    QVERIFY(QDir().mkpath(data));
    EditorWindow window;
    window.setProgramDataFolder(data);
    window.show();
    addPhotos(window, dir.path(), 2);
    window.document()->setText(1, TextField::Name, QStringLiteral("lis"));

    // Not where the pupils would see it: the teacher is told why, and Return
    // goes back to mending (no file dialog opens).
    window.document()->setFilePath(data + "/Las.dat");
    QString told;
    QString defaultButton;
    bool fileDialogOpened = false;
    // Whatever Return opens is closed and noted, so that the test ends.
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            fileDialogOpened = true;
            dialog->reject();
        }
    });
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        told = box->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        rescue.start(300);
        QTest::keyClick(box, Qt::Key_Return);
    });
    window.save();
    rescue.stop();
    QVERIFY(told.contains(QStringLiteral("Brak nazwy")));
    QCOMPARE(defaultButton, QStringLiteral("Wróć do poprawiania"));
    QVERIFY(!fileDialogOpened);
    QVERIFY(!QFileInfo::exists(data + "/Las.dat"));

    // Anywhere else it is saved, and opens again at its first picture to mend.
    const QString elsewhere = dir.path() + "/Las.dat";
    window.document()->setFilePath(elsewhere);
    window.save();
    QTRY_VERIFY(!window.document()->isModified());
    QVERIFY(QFileInfo::exists(elsewhere));
    EditorWindow again;
    again.show();
    QVERIFY(again.openSetFile(elsewhere));
    QCOMPARE(again.document()->count(), 2);
    QCOMPARE(again.document()->at(1).name, QStringLiteral("LIS"));
    QCOMPARE(again.document()->at(0).name, QString());
    QCOMPARE(again.findChild<PictureStrip*>()->currentRow(), 0);
}

void TestEditorWindow::workLeftByACrashIsOffered()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/odzysk";
    {
        // An editor with two named photos, whose copy outlives it as after a crash.
        EditorWindow crashed;
        crashed.setRecoveryFolder(folder);
        addPhotos(crashed, dir.path(), 2);
        crashed.document()->setText(1, TextField::Name, QStringLiteral("żubr"));
        QuestionFields q;
        q.question = QStringLiteral("Gdzie żyje żubr?");
        q.answers = { QStringLiteral("w puszczy"), QStringLiteral("na pustyni"), QStringLiteral("w morzu") };
        crashed.document()->questions()->addQuestions({ q, q });
        crashed.document()->questions()->setField(1, 0, QStringLiteral("Co je żubr?"));
        const auto copied = [&] {
            auto r = RecoveryCopy::read(crashed.findChild<RecoveryCopy*>()->filePath());
            return r && r->set.questions == crashed.document()->questions()->questions();
        };
        QTRY_VERIFY_WITH_TIMEOUT(copied(), RecoveryCopy::kDelayMs * 3);
        QVERIFY(QFile::copy(crashed.findChild<RecoveryCopy*>()->filePath(), folder + "/1-1.odzysk"));
    }
    EditorWindow window;
    window.setRecoveryFolder(folder);
    window.show();
    QString asked;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            asked = box->text();
        if (QAbstractButton* b = modalButton(QStringLiteral("Odzyskaj")))
            b->click();
    });
    window.offerRecovery();
    QVERIFY2(asked.contains(QStringLiteral("2 obrazki, 2 pytania")), qPrintable(asked));
    QCOMPARE(window.document()->count(), 2);
    QCOMPARE(window.document()->questions()->records(),
        QStringList({ QStringLiteral("Gdzie żyje żubr?*w puszczy*na pustyni*w morzu*1"),
            QStringLiteral("Co je żubr?*w puszczy*na pustyni*w morzu*1") }));
    QCOMPARE(window.document()->at(1).name, QStringLiteral("ŻUBR"));
    QVERIFY(window.isWindowModified());
    // Taken once: not offered again.
    QVERIFY(!QFileInfo::exists(folder + "/1-1.odzysk"));
}

void TestEditorWindow::creditGoesToAllSelectedPictures()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    addPhotos(window, dir.path(), 3);
    SetDocument* doc = window.document();
    auto* strip = window.findChild<PictureStrip*>();
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, strip->visualRect(doc->index(0)).center());
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, Qt::ControlModifier, strip->visualRect(doc->index(2)).center());
    QLineEdit* author = window.findChild<PictureForm*>()->authorEdit();
    author->setFocus();
    typeText(author, QStringLiteral("Józef Żak"));
    QCOMPARE(doc->at(0).credit.author, QStringLiteral("Józef Żak"));
    QCOMPARE(doc->at(1).credit.author, QString());
    QCOMPARE(doc->at(2).credit.author, QStringLiteral("Józef Żak"));
    // One undo step for all of them.
    window.action("undo")->trigger();
    QCOMPARE(doc->at(0).credit.author, QString());
    QCOMPARE(doc->at(2).credit.author, QString());
    window.action("redo")->trigger();
    // A new photo starts with the last credit typed.
    QStringList more { dir.path() + "/foto0.jpg" };
    window.addPhotoFiles(more);
    QTRY_COMPARE(doc->count(), 4);
    QCOMPARE(doc->at(doc->count() - 1).credit.author, QStringLiteral("Józef Żak"));
}

void TestEditorWindow::dropGoesWhereItWasDropped()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    addPhotos(window, dir.path(), 4);
    auto* strip = window.findChild<PictureStrip*>();
    auto rect = [&](int row) { return strip->visualRect(window.document()->index(row)); };
    // The gap between the first two thumbnails, where no thumbnail is.
    const QPoint gap(rect(0).center().x(), (rect(0).bottom() + rect(1).top() + 1) / 2);
    QVERIFY(rect(0).bottom() < gap.y() && gap.y() < rect(1).top());
    QVERIFY(!strip->indexAt(gap).isValid());
    QCOMPARE(strip->dropRow(gap), 1);
    QCOMPARE(strip->dropRow(rect(2).center() - QPoint(0, 5)), 2);
    QCOMPARE(strip->dropRow(rect(2).center() + QPoint(0, 5)), 3);
    QCOMPARE(strip->dropRow(QPoint(5, rect(3).bottom() + 40)), 4);
}

void TestEditorWindow::listFollowsTheMovedPicture()
{
    QTemporaryDir dir;
    EditorWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    addPhotos(window, dir.path(), 24);
    auto* strip = window.findChild<PictureStrip*>();
    strip->setFocus();
    strip->showRow(0);
    QTest::keyClick(strip, Qt::Key_Home);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(strip, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(strip->currentRow(), 20);
    QVERIFY(strip->viewport()->rect().contains(strip->visualRect(strip->currentIndex())));
    window.action("undo")->trigger();
    for (int i = 0; i < 19; ++i)
        window.action("undo")->trigger();
    QCOMPARE(strip->currentRow(), 0);
    QVERIFY(strip->viewport()->rect().contains(strip->visualRect(strip->currentIndex())));
}

void TestEditorWindow::savedInTheProgramFolderSaysItsNumber()
{
    QTemporaryDir dir;
    const QString data = dir.path() + "/Data";
    QVERIFY(QDir().mkpath(data));
    for (const char* other : { "Afryka.dat", "Zoo.dat" }) {
        QFile f(data + "/" + other);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    EditorWindow window;
    window.setProgramDataFolder(data);
    window.show();
    addPhotos(window, dir.path(), 1);
    window.document()->setText(0, TextField::Name, QStringLiteral("lis"));
    window.document()->setText(0, TextField::Description, QStringLiteral("rudy"));
    window.document()->setRegion(0, 1, true);
    // The name question, then the message once the set is written.
    QString told;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        if (auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            ask->setTextValue(QStringLiteral("Las"));
            ask->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    answer.start(20);
    window.saveInProgramFolder();
    QTRY_VERIFY(!told.isEmpty());
    QVERIFY(QFileInfo::exists(data + "/Las.dat"));
    QVERIFY2(told.contains(QStringLiteral("„Zestaw nr 2 – Las”")), qPrintable(told));
}

QTEST_MAIN(TestEditorWindow)
#include "tst_editor_window.moc"
