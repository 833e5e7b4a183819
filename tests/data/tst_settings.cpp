// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTestSupport.h"
#include "data/Settings.h"
#include "support/Fakes.h"
#include "support/FilePermissions.h"

#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <csignal>
#include <sys/resource.h>

using namespace lumora;
using namespace lumora::test;

namespace {

// Exercises SettingsStore against real Lumo.ini files in temporary folders: what a load takes from
// the bytes, what a save writes back, and what is left on disk when a write fails. A test binds a
// store to a Settings object and loads first, because LoadSettings is given the folder and
// SaveSettings is not; then it changes fields, saves and compares the file byte for byte.
// kDefaultFile is what a load leaves in an empty folder, and several tables append one or two
// lines to it. Folder, values and store belong to one test run, so no result depends on an earlier
// test.
const QByteArray kDefaultFile = "[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=3\r\nBlokada=1\r\n";

// Lets the process write files of at most `bytes` bytes while it lives; a
// longer write fails (EFBIG) instead of raising SIGXFSZ. Unlike chmod this
// also stops root.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit stays as it was, since an unprivileged
    // process can't raise that one again and the destructor has to restore the saved pair.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The signal is ignored before the limit drops. Its default action ends the process, so in
        // the other order a write in between could kill the test run.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse: the limit goes back first, so the old handler is never in force
        // together with the small limit.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Holds the soft and the hard limit from before the constructor; the destructor writes both
    // back unchanged.
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once per row, so the two names must be
// changed together.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void missingFileIsWrittenWithTheDefaults()
    {
        QTemporaryDir dir;
        Settings s;
        // Values that are no defaults, so the checks below pass only if the load assigns the
        // fields itself and doesn't just leave a fresh object alone.
        s.SetIndex = 9;
        s.Tempo = 9;
        s.Blokada = 9;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        QCOMPARE(s.SetIndex, 0);
        QCOMPARE(s.Tempo, 3);
        QCOMPARE(s.Blokada, 1);
        // No save was called: the load itself created the file when it found none.
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), kDefaultFile);
    }

    void readsTheFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("setIndex");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("blokada");
        QTest::addColumn<QString>("folder");
        QTest::newRow("as written") << QByteArray("[DATA]\r\nFolder=Data\r\nName=2\r\nTempo=1\r\nBlokada=0\r\n") << 2 << 1 << 0
                                    << "Data";
        QTest::newRow("keys in capitals") << QByteArray("[DATA]\r\nFOLDER=Data\r\nNAME=2\r\nTEMPO=1\r\nBLOKADA=0\r\n") << 2 << 1
                                          << 0 << "Data";
        // The last line has no line end and there is no [DATA] header, so neither is needed for a
        // key to be found.
        QTest::newRow("keys in small letters") << QByteArray("folder=Data\r\nname=2\r\ntempo=1\r\nblokada=0") << 2 << 1 << 0
                                               << "Data";
        QTest::newRow("other order, no section, LF") << QByteArray("Blokada=0\nTempo=2\nName=1\nFolder=X\n") << 1 << 2 << 0
                                                     << "X";
        // The key must be followed directly by "=", so "Tempo =2" is passed over and Tempo is the
        // default 3, not 2. The folder is empty here: a file that exists but has no Folder line
        // doesn't give "Data", unlike a missing file, which is written with it.
        QTest::newRow("blank before = does not match") << QByteArray("Tempo =2\r\n") << 0 << 3 << 1 << "";
        QTest::newRow("a later matching line counts") << QByteArray("Tempo =2\r\nTempo=1\r\n") << 0 << 1 << 1 << "";
        // The search for a key stops at its first match: Name=4 followed by Name=7 gives 4.
        QTest::newRow("first matching line wins") << QByteArray("Name=4\r\nName=7\r\n") << 4 << 3 << 1 << "";
        QTest::newRow("not numbers take defaults") << QByteArray("Name=abc\r\nTempo=\r\nBlokada=1x\r\n") << 0 << 3 << 1 << "";
        // Blanks are tolerated only in front of a number. "5 " is not read as 5 but falls back to
        // 0.
        QTest::newRow("trailing blank fails") << QByteArray("Name=5 \r\n") << 0 << 3 << 1 << "";
        // A space or a tab before the number is skipped and a plus sign is accepted. Negative
        // values are kept as they are, so Tempo becomes -2 and is not pulled into some range.
        QTest::newRow("leading blanks and signs") << QByteArray("Name= +5\r\nTempo=-2\r\nBlokada=\t7\r\n") << 5 << -2 << 7
                                                  << "";
        QTest::newRow("sign alone") << QByteArray("Name=-\r\n") << 0 << 3 << 1 << "";
        // 2147483648 is one more than an int can hold, so Name falls back to 0 instead of wrapping
        // or being cut to the maximum. -2147483648 is exactly INT_MIN and still fits, so Tempo
        // keeps it.
        QTest::newRow("out of 32 bits") << QByteArray("Name=2147483648\r\nTempo=-2147483648\r\n") << 0 << INT_MIN << 1 << "";
        // Only the first "=" divides key from value, and text values keep their leading blank,
        // unlike numbers: the result is " Dane=x".
        QTest::newRow("value untrimmed, = kept") << QByteArray("Folder= Dane=x\r\n") << 0 << 3 << 1 << " Dane=x";
        QTest::newRow("empty file") << QByteArray() << 0 << 3 << 1 << "";
    }
    void readsTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, setIndex);
        QFETCH(int, tempo);
        QFETCH(int, blokada);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("Lumo.ini"), file));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        QCOMPARE(s.SetIndex, setIndex);
        QCOMPARE(s.Tempo, tempo);
        QCOMPARE(s.Blokada, blokada);
        QCOMPARE(s.DataFolder, folder);
        // Reading never writes, whatever it found.
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), file);
    }

    void savingRewritesTheWholeFile()
    {
        QTemporaryDir dir;
        // Each line tests something different: Folder must go back to "Data", the unknown Extra
        // must vanish, and Name must be replaced by the value in memory. The header is missing,
        // and the save has to add it.
        QVERIFY(writeFile(dir.filePath("Lumo.ini"), "Folder=Inne\r\nExtra=1\r\nName=1\r\n"));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        s.Tempo = 2;
        s.Blokada = 0;
        s.SetIndex = -4;
        QVERIFY(store.SaveSettings().ok());
        QCOMPARE(readFile(dir.filePath("Lumo.ini")),
                 QByteArray("[DATA]\r\nFolder=Data\r\nName=-4\r\nTempo=2\r\nBlokada=0\r\n"));
    }

    // The quiz time: the standard keeps the file at its five lines, each
    // other choice adds one line and is read back as chosen.
    void questionTimeIsKeptOnlyWhenNotStandard_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QByteArray>("sixthLine");
        QTest::newRow("standard 9 s") << 9 << QByteArray();
        QTest::newRow("long 30 s") << 30 << QByteArray("CzasPytania=30\r\n");
        QTest::newRow("no limit") << 0 << QByteArray("CzasPytania=0\r\n");
    }
    void questionTimeIsKeptOnlyWhenNotStandard()
    {
        QFETCH(int, seconds);
        QFETCH(QByteArray, sixthLine);
        QTemporaryDir dir;
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        // The file was just created by this load and has no line for the time, so 9 comes from the
        // default.
        QCOMPARE(s.CzasPytania, 9);
        s.CzasPytania = seconds;
        QVERIFY(store.SaveSettings().ok());
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), kDefaultFile + sixthLine);

        Settings again;
        // 123 is in no row. For the standard time the file has no line at all, so this shows that
        // a load resets the field to 9 rather than leaving the old value when the key is absent.
        again.CzasPytania = 123;
        SettingsStore reader(again);
        QVERIFY(reader.LoadSettings(dir.path()).ok());
        QCOMPARE(again.CzasPytania, seconds);
        // The added line must not disturb the keys before it; both still have the values from the
        // default file.
        QCOMPARE(again.Tempo, 3);
        QCOMPARE(again.Blokada, 1);
    }

    // A time is chosen once the file holds it, even the standard one, and a
    // chosen time stays in the file; a file without it has none chosen.
    void questionTimeChosenIsKept_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("none") << QByteArray() << false;
        // The same 9 that is left out when nobody chose it is kept here, because the line was in
        // the file. The value alone therefore doesn't decide what a save writes; CzasPytaniaChosen
        // counts too.
        QTest::newRow("standard chosen") << QByteArray("CzasPytania=9\r\n") << true;
        QTest::newRow("long chosen") << QByteArray("CzasPytania=30\r\n") << true;
        QTest::newRow("unreadable") << QByteArray("CzasPytania=dlugi\r\n") << false;
    }
    void questionTimeChosenIsKept()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, chosen);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("Lumo.ini"), kDefaultFile + line));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        QCOMPARE(s.CzasPytaniaChosen, chosen);
        QVERIFY(store.SaveSettings().ok());
        // A line that could not be read counts as not chosen, so the save drops it and the file
        // shrinks back to its five lines.
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), kDefaultFile + (chosen ? line : QByteArray()));
    }

    // A time that is no number, negative or absurdly long is the standard.
    void questionTimeOutOfRangeIsStandard_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("seconds");
        QTest::newRow("missing") << QByteArray() << 9;
        QTest::newRow("any case") << QByteArray("czaspytania=45") << 45;
        // The upper end is inclusive: 3600 is taken, while 3601 gives the standard 9 and is not
        // cut down to 3600.
        QTest::newRow("one hour") << QByteArray("CzasPytania=3600") << 3600;
        QTest::newRow("negative") << QByteArray("CzasPytania=-5") << 9;
        QTest::newRow("over an hour") << QByteArray("CzasPytania=3601") << 9;
        QTest::newRow("not a number") << QByteArray("CzasPytania=dlugi") << 9;
    }
    void questionTimeOutOfRangeIsStandard()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, seconds);
        QTemporaryDir dir;
        // The line end is added here for every row, so the "missing" row leaves an empty sixth
        // line, which the load must pass over.
        QVERIFY(writeFile(dir.filePath("Lumo.ini"), kDefaultFile + line + "\r\n"));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        QCOMPARE(s.CzasPytania, seconds);
    }

    // Reading aloud is a sixth line, written only while it is on, so that a
    // file without it keeps its five lines through any number of saves.
    void readingAloudSwitchIsStoredOnlyWhenOn_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("read");
        QTest::newRow("no line: off") << QByteArray() << 0;
        QTest::newRow("1: on") << QByteArray("Czytaj=1\r\n") << 1;
        QTest::newRow("small letters: on") << QByteArray("czytaj=1\r\n") << 1;
        QTest::newRow("0: off") << QByteArray("Czytaj=0\r\n") << 0;
        // Only exactly 1 turns it on. Any other number is already 0 in memory after the load, so
        // code that reads Czytaj meets 0 or 1 here.
        QTest::newRow("2: off") << QByteArray("Czytaj=2\r\n") << 0;
        QTest::newRow("not a number: off") << QByteArray("Czytaj=tak\r\n") << 0;
    }
    void readingAloudSwitchIsStoredOnlyWhenOn()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, read);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("Lumo.ini"), kDefaultFile + line));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        QCOMPARE(s.Czytaj, read);
        QVERIFY(store.SaveSettings().ok());
        // A save without any change tidies the line: "czytaj=1" comes back as "Czytaj=1", and
        // "Czytaj=0" or "Czytaj=2" disappears.
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), read == 1 ? kDefaultFile + "Czytaj=1\r\n" : kDefaultFile);

        // Flips the switch, 1 to 0 or 0 to 1, and saves with the same store, so the table covers
        // both adding the line and removing it.
        s.Czytaj = 1 - read;
        QVERIFY(store.SaveSettings().ok());
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), read == 1 ? kDefaultFile : kDefaultFile + "Czytaj=1\r\n");
    }

    // "Zapisuj wyniki": the folder, and the register number's question
    // with it; neither line is there while results are off.
    void resultsFolderIsStoredOnlyWhenSet_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("dziennik");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("no line: off") << QByteArray() << QString() << 0 << QByteArray();
        QTest::newRow("a folder") << QByteArray("Wyniki=/mnt/wyniki\r\n") << "/mnt/wyniki" << 0 << QByteArray("Wyniki=/mnt/wyniki\r\n");
        // The file holds one byte per letter: \xbf\xf3\xb3 are the three letters "żół", which
        // would take six bytes in UTF-8. The save has to give back the same bytes. The escape \xb3
        // ends at "t" only because "t" is no hex digit; a letter from a to f there would be
        // swallowed into it.
        QTest::newRow("a Polish folder in the code page") << QByteArray("Wyniki=Z:\\Wyniki klasy \xbf\xf3\xb3tej\r\n")
                                                         << "Z:\\Wyniki klasy żółtej" << 0 << QByteArray("Wyniki=Z:\\Wyniki klasy \xbf\xf3\xb3tej\r\n");
        QTest::newRow("with the register number") << QByteArray("Wyniki=/w\r\nDziennik=1\r\n") << "/w" << 1 << QByteArray("Wyniki=/w\r\nDziennik=1\r\n");
        // The register number has no meaning without a folder, so it is read as 0 although the
        // file says 1, and the next save drops the line.
        QTest::newRow("register number without a folder") << QByteArray("Dziennik=1\r\n") << QString() << 0 << QByteArray();
        // A folder made only of blanks counts as none, though blanks in a Folder value are kept.
        QTest::newRow("blank folder: off") << QByteArray("Wyniki=  \r\n") << QString() << 0 << QByteArray();
    }
    void resultsFolderIsStoredOnlyWhenSet()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, folder);
        QFETCH(int, dziennik);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("Lumo.ini"), kDefaultFile + lines));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        QCOMPARE(s.Wyniki, folder);
        QCOMPARE(s.Dziennik, dziennik);
        QVERIFY(store.SaveSettings().ok());
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), kDefaultFile + written);
        // Only the folder is cleared. In the row with the register number Dziennik was loaded as
        // 1, and its line must still go, since an empty folder leaves out both lines.
        s.Wyniki.clear();
        QVERIFY(store.SaveSettings().ok());
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), kDefaultFile);
    }

    // A program folder that can't be written: start-up goes on with the
    // defaults, every save says it failed, the pupil is told once.
    void unwritableFolderKeepsValuesAndTellsOnce()
    {
        QTemporaryDir dir;
        // A path that doesn't exist fails for root as well, which taking away permissions would
        // not guarantee. It also shows that the store doesn't create the folders on the way.
        const QString missing = dir.filePath("no/such/folder");
        RecordingBoxes boxes;
        Settings s;
        SettingsStore store(s);
        store.setBoxes(&boxes);
        auto loaded = store.LoadSettings(missing);
        // The load reports failure because it could not write the missing file, yet the defaults
        // are in place: Tempo is 3 and the caller can go on.
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.error().message.contains("Lumo.ini"));
        QCOMPARE(s.Tempo, 3);
        s.Tempo = 1;
        QVERIFY(!store.SaveSettings().ok());
        QVERIFY(!store.SaveSettings().ok());
        // A failed save doesn't roll the values back; the choice holds in memory for as long as
        // the object lives.
        QCOMPARE(s.Tempo, 1);
        // Three failures, one in the load and two in the saves, but a single message box.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].first, QString::fromUtf8("Błąd"));
        QCOMPARE(boxes.shown[0].second, QString::fromUtf8("Problem z zapisem ustawień"));
    }

    // A write that fails half-way (the file cut short) or when it is
    // flushed to the disk leaves the previous file whole and no temporary
    // file behind; the next save that works writes the values.
    void failedWriteKeepsThePreviousFile_data()
    {
        QTest::addColumn<bool>("atTheFlush");
        QTest::newRow("cut short") << false;
        QTest::newRow("at the flush") << true;
    }
    void failedWriteKeepsThePreviousFile()
    {
        QFETCH(bool, atTheFlush);
        QTemporaryDir dir;
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        s.Tempo = 2;
        Status saved = success();
        if (atTheFlush) {
            // Stands in for the flush to disk and fails as the system call would, with false and
            // EIO. By then the whole text has been written, so this covers an error that comes
            // only after writing.
            store.setFlushToDisk([](int) {
                errno = EIO;
                return false;
            });
            saved = store.SaveSettings();
            // The replaced flush would stay in the store and make the last save of this test fail
            // too, so one that succeeds takes its place.
            store.setFlushToDisk([](int) { return true; });
        } else {
            // Ten bytes hold "[DATA]", its line end and "Fo", while the whole text has 49, so the
            // write is cut in the first lines. The limit covers every file the process writes, the
            // test log too, so it lives only for this one save and is gone before the checks.
            FileSizeLimit limit(10);
            saved = store.SaveSettings();
        }
        QVERIFY(!saved.ok());
        QVERIFY(saved.error().message.contains("Lumo.ini"));
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), kDefaultFile);
        // Hidden files must be listed as well: the temporary names begin with a dot, and without
        // the flag one left behind would go unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Lumo.ini" });
        QVERIFY(store.SaveSettings().ok());
        QVERIFY(readFile(dir.filePath("Lumo.ini")).contains("Tempo=2\r\n"));
    }

    // A writable Lumo.ini in a folder that takes no new file (a teacher's
    // read-only share): the file is written in place.
    void readOnlyFolderWithWritableFileIsWrittenInPlace()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("Lumo.ini"), kDefaultFile));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        s.Tempo = 2;
        Status saved = success();
        // With read and execute rights on the folder its files can be opened, but none can be
        // created or renamed, which closes the way through a temporary file. The status is carried
        // out of the lambda because QVERIFY returns from the function it stands in, and inside the
        // lambda it would leave only that.
        QVERIFY(withPermissions({ { dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner } },
                                [&] { saved = store.SaveSettings(); }));
        QVERIFY2(saved.ok(), qPrintable(saved.ok() ? QString() : saved.error().message));
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), QByteArray("[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=2\r\nBlokada=1\r\n"));
    }

    // Nothing can be written: the message names the real cause, in Polish.
    void nothingWritableSaysWhy_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("says");
        QTest::newRow("no file, read-only folder")
            << false << QString::fromUtf8("nie można utworzyć pliku ustawień w folderze programu (brak uprawnień)");
        QTest::newRow("read-only file and folder")
            << true << QString::fromUtf8("ani w folderze programu, ani w pliku (brak uprawnień)");
    }
    void nothingWritableSaysWhy()
    {
        QFETCH(bool, fileThere);
        QFETCH(QString, says);
        QTemporaryDir dir;
        if (fileThere)
            QVERIFY(writeFile(dir.filePath("Lumo.ini"), kDefaultFile));
        Settings s;
        SettingsStore store(s);
        Status saved = success();
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
        const auto fileRights = fileThere ? QFileDevice::ReadOwner : QFile::permissions(dir.filePath("Lumo.ini"));
        QVERIFY(withPermissions({ { dir.path(), readOnly }, { dir.filePath("Lumo.ini"), fileRights } }, [&] {
            // The rows fail at different places. With no file the load itself has to write one and
            // fails; with a read-only file the load only reads and succeeds, and it is the save
            // that fails. The second call is skipped after a failure so that the first message is
            // the one checked.
            saved = store.LoadSettings(dir.path());
            if (saved.ok())
                saved = store.SaveSettings();
        }));
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().message.contains(says), qPrintable(saved.error().message));
        if (fileThere)
            QCOMPARE(readFile(dir.filePath("Lumo.ini")), kDefaultFile);
    }

    // A save killed before its rename leaves its temporary file: the next
    // start removes it, and nothing else; a teacher's "Lumo.ini.backup"
    // and other names a person would choose stay.
    void staleTemporaryFilesAreRemovedAtStart()
    {
        QTemporaryDir dir;
        // The first two names have the full prefix and six characters after it, so they go. The
        // last has the prefix but only five characters, "abc12", and stays; "Lumo.ini.a1B2c3" has
        // the six but not the prefix, and stays too.
        for (const char* name : { ".Lumo.ini.lumora-tmp-a1B2c3", ".Lumo.ini.lumora-tmp-ZZZZZZ", "Lumo.ini.backup",
                 "Lumo.ini.a1B2c3", "Lumo.ini.bak", ".Lumo.ini.lumora-tmp-abc12" })
            QVERIFY(writeFile(dir.filePath(name), "Tempo=1\r\n"));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        // Lumo.ini was not among the files written above; the same load that cleans up also
        // creates it, which is why it is expected here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({ ".Lumo.ini.lumora-tmp-abc12", "Lumo.ini", "Lumo.ini.a1B2c3", "Lumo.ini.backup",
                     "Lumo.ini.bak" }));
    }

    // A huge Lumo.ini is read only as far as a settings file can sensibly
    // reach: a key past that point is not seen.
    void hugeFileIsReadOnlyAsFarAsSettingsReach()
    {
        QTemporaryDir dir;
        QByteArray bytes = "Tempo=1\r\n";
        // One line of filler four times the reading limit puts Blokada=0 well past it. Had that
        // key been read, Blokada would be 0; the check below expects the default 1, while Tempo=1
        // in front of the filler is still found and the load reports no error.
        bytes += QByteArray(4 * kMaxSettingsFileBytes, 'x') + "\r\nBlokada=0\r\n";
        QVERIFY(writeFile(dir.filePath("Lumo.ini"), bytes));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        QCOMPARE(s.Tempo, 1);
        QCOMPARE(s.Blokada, 1);
    }
};

// Runs with a QCoreApplication and needs no display; message boxes go to RecordingBoxes. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
