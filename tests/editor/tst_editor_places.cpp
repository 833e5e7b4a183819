// SPDX-License-Identifier: GPL-3.0-or-later
// Where the editor saves and what it finds on the computer: the program's
// Data folder, set file names, a web browser for the help.

#include "EditorFixtures.h"
#include "ProgramFolder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;
using namespace editortest;

// Checks where the editor keeps its sets, whether a web browser can be opened, which folders count
// as a program's Data folder and how a typed name becomes a file name. Qt Test runs each _data()
// function first and then calls the test of the same name once per row, in a fresh temporary
// folder where the test touches the disk. The folder and browser tests hand the code under test an
// environment they built themselves, so the settings of the computer running them don't decide the
// result.
class TestEditorPlaces : public QObject {
    Q_OBJECT

private slots:
    void programDataFolder_data();
    void programDataFolder();
    void webBrowserIsFound_data();
    void webBrowserIsFound();
#ifdef Q_OS_WIN
    void programDataFolderOnWindows();
#endif
    void programDataFolderIsRecognised_data();
    void programDataFolderIsRecognised();
    void setFileNames_data();
    void setFileNames();
};

void TestEditorPlaces::programDataFolder_data()
{
    QTest::addColumn<bool>("runnable");
    // A leading "@" is replaced by the temporary folder, whose path isn't known when the rows are
    // made; an empty value leaves the variable unset.
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("expected"); // relative to the temporary folder
    // XDG_DATA_HOME is set here too, to show that a runnable folder wins over it.
    QTest::newRow("runnable folder") << true << "/elsewhere" << "/prog/Data";
    QTest::newRow("installed, XDG_DATA_HOME") << false << "@/xdg" << "/xdg/lumora/Data";
    // A relative path is ignored, so the result is the same as with no variable: .local/share
    // under HOME.
    QTest::newRow("installed, relative XDG_DATA_HOME") << false << "xdg" << "/home/.local/share/lumora/Data";
    QTest::newRow("installed, no XDG_DATA_HOME") << false << "" << "/home/.local/share/lumora/Data";
}

void TestEditorPlaces::programDataFolder()
{
#ifdef Q_OS_WIN
    QSKIP("Linux's folders; Windows has its own (programDataFolderOnWindows)");
#endif
    QFETCH(bool, runnable);
    QFETCH(QString, xdg);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog";
    // Data exists in the installed rows as well, so it is the program file beside it that makes a
    // folder runnable, not Data itself.
    QDir().mkpath(prog + "/Data");
    if (runnable)
        QVERIFY(writeFile(prog + "/lumora", "#!"));
    QProcessEnvironment env;
    env.insert("HOME", dir.path() + "/home");
    if (!xdg.isEmpty())
        env.insert("XDG_DATA_HOME", xdg.startsWith(u'@') ? dir.path() + xdg.mid(1) : xdg);
    QCOMPARE(editor::programDataFolder(prog, env), dir.path() + expected);
}

void TestEditorPlaces::webBrowserIsFound_data()
{
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("browserVariable");
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing") << QStringList {} << QString() << false;
    QTest::newRow("xdg-open without a browser") << QStringList { "xdg-open" } << QString() << false;
    QTest::newRow("xdg-open and firefox-esr") << QStringList { "xdg-open", "firefox-esr" } << QString() << true;
    // The variable may hold arguments: "moja" is looked up, not the whole "moja --new-tab".
    QTest::newRow("$BROWSER") << QStringList { "xdg-open", "moja" } << "moja --new-tab" << true;
    QTest::newRow("$BROWSER that is not there") << QStringList { "xdg-open" } << "nieobecna" << false;
    // A browser alone is not enough; without xdg-open or $BROWSER the answer is no.
    QTest::newRow("a browser but no xdg-open") << QStringList { "firefox" } << QString() << false;
}

void TestEditorPlaces::webBrowserIsFound()
{
#ifdef Q_OS_WIN
    QSKIP("Windows itself finds the default browser");
#endif
    QFETCH(QStringList, programs);
    QFETCH(QString, browserVariable);
    QFETCH(bool, found);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("bin"));
    for (const QString& program : programs) {
        const QString path = dir.path() + "/bin/" + program;
        QVERIFY(writeFile(path, "#!/bin/sh\n"));
        // A newly written file is not executable, and a search of PATH passes over such files.
        QFile(path).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    QProcessEnvironment env;
    env.insert("PATH", dir.path() + "/bin");
    env.insert("HOME", dir.path());
    // This folder is never created, so nothing installed on the computer can be found through it.
    env.insert("XDG_DATA_DIRS", dir.path() + "/share");
    if (!browserVariable.isEmpty())
        env.insert("BROWSER", browserVariable);
    QCOMPARE(webBrowserInstalled(env), found);
}

void TestEditorPlaces::programDataFolderIsRecognised_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("program");
    QTest::newRow("the program's Data") << "prog/Data" << true;
    // Paths are compared by the folder they lead to, so ".." and a trailing slash make no
    // difference.
    QTest::newRow("the same, written otherwise") << "prog/Data/../Data/" << true;
    QTest::newRow("another runnable folder's Data") << "other/Data" << true;
    QTest::newRow("a teacher's folder") << "documents" << false;
    QTest::newRow("a Data folder of no program") << "documents/Data" << false;
}

void TestEditorPlaces::programDataFolderIsRecognised()
{
    QFETCH(QString, folder);
    QFETCH(bool, program);
    QTemporaryDir dir;
    for (const char* d : { "prog/Data", "other/Data", "documents/Data" })
        QVERIFY(QDir(dir.path()).mkpath(QLatin1String(d)));
#ifdef Q_OS_WIN
    QVERIFY(writeFile(dir.path() + "/other/lumora.exe", "MZ"));
#else
    // Only "other" gets a program file. "prog/Data" has none beside it and is recognised because
    // it is passed as the program's own folder, while "documents/Data" has neither and is refused.
    QVERIFY(writeFile(dir.path() + "/other/lumora", "#!"));
#endif
    QCOMPARE(isProgramDataFolder(dir.path() + "/" + folder, dir.path() + "/prog/Data"), program);
}

void TestEditorPlaces::setFileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Ptaki leśne" << "Ptaki leśne.dat";
    // The ending is replaced whatever its case, not doubled into "ptaki.DAT.dat".
    QTest::newRow("with .dat") << "ptaki.DAT" << "ptaki.dat";
    // Each forbidden character becomes one underscore and spaces stay: "4/b: " turns into "4_b_ ".
    QTest::newRow("slashes and colons") << "klasa 4/b: ptaki" << "klasa 4_b_ ptaki.dat";
    // Leading dots go, since they would hide the file on Linux.
    QTest::newRow("hidden") << "..ukryty" << "ukryty.dat";
    QTest::newRow("nothing") << "  " << "zestaw.dat";
}

void TestEditorPlaces::setFileNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(setFileName(typed), expected);
}

#ifdef Q_OS_WIN
// The program folder is read-only on Windows: the editor saves into the
// user's own folder, which Lumora lists too, even when it runs from the
// program folder.
void TestEditorPlaces::programDataFolderOnWindows()
{
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog";
    QDir().mkpath(prog + "/Data");
    QVERIFY(writeFile(prog + "/lumora.exe", "MZ"));
    QProcessEnvironment env;
    env.insert("LOCALAPPDATA", "C:\\Users\\Ola\\AppData\\Local");
    QCOMPARE(editor::programDataFolder(prog, env), QStringLiteral("C:\\Users\\Ola\\AppData\\Local\\Lumora\\Data"));
}
#endif

// Supplies main(); the moc file is included after it because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TestEditorPlaces)
#include "tst_editor_places.moc"
