// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings and the sets are looked for: the program folder alone
// (Linux), and on Windows the user's and the computer's folders beside it,
// all listed in one list.
#include "ProgramFolder.h"
#include "data/UserFolders.h"

#include <QDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Checks first how the folders are worked out and then how the sets found in them are merged. The
// path tests hand invented folders, and for Windows an invented environment, to the functions, so
// the Windows layout can be checked on any system. The merging tests put archives into a
// ProgramFolder and extra temporary folders, name those folders, call start() and then look at the
// list. Both halves rest on one order, program, shared, own: a later folder wins over an earlier
// one.
QProcessEnvironment environment(const QString& local, const QString& shared)
{
    // Starts empty and not as a copy of the system's environment, so variables set on the computer
    // running the tests can't leak into the result.
    QProcessEnvironment env;
    // An empty argument leaves the variable out altogether, so the row without a local folder
    // tests an unset variable and not an empty one.
    if (!local.isEmpty())
        env.insert(QStringLiteral("LOCALAPPDATA"), local);
    if (!shared.isEmpty())
        env.insert(QStringLiteral("PROGRAMDATA"), shared);
    return env;
}

// Gives backslashes on Windows and leaves the path alone elsewhere, so the same expected values
// hold on both.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

class TestUserFolders : public QObject {
    Q_OBJECT

private slots:
    void programFolderHoldsEverythingOnLinux()
    {
        const ProgramFolders f = programDirFolders(QStringLiteral("/home/ola/.local/share/lumora"));
        // The settings path comes back as it was given, while the set folders use native
        // separators; the comparisons differ for that reason.
        QCOMPARE(f.settings, QStringLiteral("/home/ola/.local/share/lumora"));
        QCOMPARE(f.setFolders, QStringList { native("/home/ola/.local/share/lumora/Data") });
        QCOMPARE(f.ownSets, native("/home/ola/.local/share/lumora/Data"));
    }

    void windowsFolders_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("shared");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("setFolders");
        QTest::addColumn<QString>("ownSets");
        const QString program = QStringLiteral("C:/Program Files/Lumora");
        QTest::newRow("both folders")
            << "C:/Users/Ola/AppData/Local" << "C:/ProgramData" << native("C:/Users/Ola/AppData/Local/Lumora")
            << QStringList { native(program + "/Data"), native("C:/ProgramData/Lumora/Zestawy"),
                   native("C:/Users/Ola/AppData/Local/Lumora/Data") }
            << native("C:/Users/Ola/AppData/Local/Lumora/Data");
        QTest::newRow("shared folder redirected to the network")
            << "C:/Users/Ola/AppData/Local" << "//serwer/szkola" << native("C:/Users/Ola/AppData/Local/Lumora")
            << QStringList { native(program + "/Data"), native("//serwer/szkola/Lumora/Zestawy"),
                   native("C:/Users/Ola/AppData/Local/Lumora/Data") }
            << native("C:/Users/Ola/AppData/Local/Lumora/Data");
        // Without a user folder the settings and the user's own sets fall back to the program
        // folder. Own sets and program sets are then the same folder, and the list names it once:
        // two entries, not three.
        QTest::newRow("no LOCALAPPDATA: the program folder")
            << "" << "C:/ProgramData" << program
            << QStringList { native(program + "/Data"), native("C:/ProgramData/Lumora/Zestawy") }
            << native(program + "/Data");
    }
    void windowsFolders()
    {
        QFETCH(QString, local);
        QFETCH(QString, shared);
        QFETCH(QString, settings);
        QFETCH(QStringList, setFolders);
        QFETCH(QString, ownSets);
        // The lumora:: is needed: inside this slot the bare name would find the slot itself and
        // not the function under test.
        const ProgramFolders f = lumora::windowsFolders(QStringLiteral("C:/Program Files/Lumora"), environment(local, shared));
        QCOMPARE(f.settings, settings);
        QCOMPARE(f.setFolders, setFolders);
        QCOMPARE(f.ownSets, ownSets);
    }

    // The program's sets, the shared ones and the user's own come in one
    // list sorted by name; a shared set replaces an installed one of the
    // same name, and the user's own replaces both.
    void setsOfEveryFolderInOneList()
    {
        ProgramFolder f;
        QTemporaryDir shared, own;
        // Every text ends with the folder it comes from, so a text that was read shows which of
        // two files with the same name was used.
        f.addSet("Zwierzeta.dat", setArchive(cp1250Lines({ "00001000000 LEW - Program." }), 1));
        f.addSet("Ptaki.dat", setArchive(cp1250Lines({ "00001000000 SOWA - Program." }), 1));
        // Differs from the installed Ptaki.dat only in case and must still replace it.
        QVERIFY(writeFile(shared.filePath("ptaki.DAT"), setArchive(cp1250Lines({ "00001000000 SOWA - Wspólny." }), 1)));
        QVERIFY(writeFile(shared.filePath("Rzeka.dat"), setArchive(cp1250Lines({ "00001000000 BOBER - Wspólny." }), 1)));
        QVERIFY(writeFile(own.filePath("Rzeka.dat"), setArchive(cp1250Lines({ "00001000000 BOBER - Własny." }), 1)));
        QVERIFY(writeFile(own.filePath("Las.dat"), setArchive(cp1250Lines({ "00001000000 DZIK - Własny." }), 1)));
        // The order matters, since the last folder wins: with the two swapped, Rzeka would come
        // from the shared folder. The folders are named before start(), after which the list is
        // compared.
        f.data.setMoreSetFolders({ shared.path(), own.path() });
        f.start();
        // Six files give four names, as Ptaki and Rzeka exist twice. The winning file's spelling
        // is shown, and sorting ignores case; otherwise "ptaki" would come after "Zwierzeta".
        QCOMPARE(f.data.SetFiles, (QStringList { "Las", "ptaki", "Rzeka", "Zwierzeta" }));
        QCOMPARE(f.data.setArchivePath(0), QDir(own.path()).filePath("Las.dat"));
        // The path keeps the real spelling with .DAT, without which the file would not be found on
        // a case-sensitive file system.
        QCOMPARE(f.data.setArchivePath(1), QDir(shared.path()).filePath("ptaki.DAT"));
        QCOMPARE(f.data.setArchivePath(2), QDir(own.path()).filePath("Rzeka.dat"));
        QCOMPARE(f.data.setArchivePath(3), f.path("Data/Zwierzeta.dat"));
        QCOMPARE(f.chooser.size(), 4);
        // The current set (number 0) is read from the user's folder.
        QCOMPARE(f.data.TextCount, 1);
        QVERIFY(f.data.SetTexts.first().contains(QString::fromUtf8("Własny")));
    }

    // A folder that is not there (no shared sets yet) adds nothing.
    void missingFolderAddsNothing()
    {
        ProgramFolder f;
        f.addSet("Ptaki.dat", setArchive(cp1250Lines({ "00001000000 SOWA - Program." }), 1));
        f.data.setMoreSetFolders({ f.path("nie-ma") });
        f.start();
        QCOMPARE(f.data.SetFiles, QStringList { "Ptaki" });
        QCOMPARE(f.data.setArchivePath(0), f.path("Data/Ptaki.dat"));
        // A missing folder is a normal state, not an error, so no message may appear.
        QVERIFY(f.boxes.shown.isEmpty());
    }
};

// No display is needed here either; the boxes are recorded by ProgramFolder and can be checked as
// a list.
QTEST_GUILESS_MAIN(TestUserFolders)
#include "tst_user_folders.moc"
