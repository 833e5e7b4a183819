// SPDX-License-Identifier: GPL-3.0-or-later
// Safe saves on Windows: a finished temporary file replaces the old one in
// one step, also when the old one is there (rename alone refuses that), and
// a save that cannot be done says why in Polish: a read-only file, a file
// another program holds open, a full disk.
#include "data/DataTestSupport.h"
#include "data/DiskFile.h"
#include "data/FileReason.h"
#include "data/Settings.h"
#include "packing/SetPacker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

using namespace lumora;
using namespace lumora::test;

namespace {

// Holds a file open the way another program (a text editor, an
// anti-virus) may: sharing reading and writing, but not its deletion or
// renaming.
class HeldOpen {
public:
    explicit HeldOpen(const QString& path, DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE)
        : m_handle(::CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
              share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen()
    {
        if (isOpen())
            ::CloseHandle(m_handle);
    }
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

void setReadOnly(const QString& path, bool readOnly)
{
    const auto native = reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16());
    const DWORD attributes = ::GetFileAttributesW(native);
    ::SetFileAttributesW(native, readOnly ? (attributes | FILE_ATTRIBUTE_READONLY) : (attributes & ~FILE_ATTRIBUTE_READONLY));
}

const QString kInUse = QString::fromUtf8("plik jest otwarty w innym programie");
const QString kNoRights = QString::fromUtf8("brak uprawnień");
const QString kDiskFull = QString::fromUtf8("brak miejsca na dysku");

} // namespace

class TestWindowsFiles : public QObject {
    Q_OBJECT

private slots:
    void replacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("Lumo.ini"), temporary = dir.filePath(".Lumo.ini.nowy");
        QVERIFY(writeFile(target, "stary"));
        QVERIFY(writeFile(temporary, "nowy"));
        QCOMPARE(replaceFile(temporary, target), 0);
        QCOMPARE(readFile(target), QByteArray("nowy"));
        QVERIFY(!QFile::exists(temporary));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file") << "read-only" << kNoRights;
        QTest::newRow("held open by another program") << "held" << kInUse;
    }
    // The old file stays as it was and the reason is the one the teacher
    // can act on.
    void refusals()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString target = dir.filePath("Las.dat"), temporary = dir.filePath(".Las.dat.tmp");
        QVERIFY(writeFile(target, "stary"));
        QVERIFY(writeFile(temporary, "nowy"));
        std::unique_ptr<HeldOpen> held;
        if (how == QLatin1String("held")) {
            held = std::make_unique<HeldOpen>(target);
            QVERIFY(held->isOpen());
        } else {
            setReadOnly(target, true);
        }
        const int error = replaceFile(temporary, target);
        QVERIFY(error != 0);
        QCOMPARE(fileErrorReason(error), reason);
        held.reset();
        setReadOnly(target, false);
        QCOMPARE(readFile(target), QByteArray("stary"));
    }

    void windowsErrors_data()
    {
        QTest::addColumn<unsigned long>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << (unsigned long)ERROR_DISK_FULL << kDiskFull;
        QTest::newRow("disk full on writing") << (unsigned long)ERROR_HANDLE_DISK_FULL << kDiskFull;
        QTest::newRow("sharing violation") << (unsigned long)ERROR_SHARING_VIOLATION << kInUse;
        QTest::newRow("locked range") << (unsigned long)ERROR_LOCK_VIOLATION << kInUse;
        QTest::newRow("access denied") << (unsigned long)ERROR_ACCESS_DENIED << kNoRights;
        QTest::newRow("write-protected medium") << (unsigned long)ERROR_WRITE_PROTECT
                                                << QString::fromUtf8("nośnik jest tylko do odczytu");
        QTest::newRow("no such file") << (unsigned long)ERROR_FILE_NOT_FOUND
                                      << QString::fromUtf8("nie ma takiego pliku ani folderu");
        QTest::newRow("anything else") << (unsigned long)ERROR_INVALID_PARAMETER
                                       << QString::fromUtf8("błąd dostępu do pliku");
    }
    void windowsErrors()
    {
        QFETCH(unsigned long, code);
        QFETCH(QString, reason);
        QCOMPARE(fileErrorReason(errnoForWindowsError(code)), reason);
    }

    // Qt words a failed open with Windows' own (localised) message; the
    // reason is still the Polish one.
    void qtFileErrorsInPolish()
    {
        QTemporaryDir dir;
        QFile missing(dir.filePath("nie-ma/Lumo.ini"));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QCOMPARE(fileErrorReason(missing), QString::fromUtf8("nie ma takiego pliku ani folderu"));

        // Held open with no sharing at all, as some programs do.
        const QString path = dir.filePath("Lumo.ini");
        QVERIFY(writeFile(path, "x"));
        HeldOpen held(path, 0);
        QVERIFY(held.isOpen());
        QFile locked(path);
        QVERIFY(!locked.open(QIODevice::ReadOnly));
        QCOMPARE(fileErrorReason(locked), kInUse);
    }

    void flushToDiskTakesOnlyAnOpenFile()
    {
        QTemporaryDir dir;
        const int fd = ::_open(QFile::encodeName(dir.filePath("a.bin")).constData(), _O_CREAT | _O_WRONLY | _O_BINARY, 0600);
        QVERIFY(fd >= 0);
        QVERIFY(writeAll(fd, "abc"));
        QVERIFY(flushToDisk(fd));
        ::_close(fd);
        QVERIFY(!flushToDisk(fd));
    }

    // Saving the settings a second time replaces Lumo.ini, byte for byte
    // the program's format (CR LF, no text-mode doubling).
    void settingsSavedOverTheOldFile()
    {
        QTemporaryDir dir;
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        s.Tempo = 5;
        QVERIFY(store.SaveSettings().ok());
        QCOMPARE(readFile(dir.filePath("Lumo.ini")),
                 QByteArray("[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=5\r\nBlokada=1\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Lumo.ini" });
    }

    // A user folder whose name the system's 8-bit code page can't spell
    // (a Ukrainian pupil's account on a Polish Windows): the settings are
    // saved there, and the folder's sets can be listed.
    void foldersNamedBeyondTheCodePage()
    {
        QTemporaryDir top;
        const QString folder = top.filePath(QString::fromUtf8("Олена Łódź 学"));
        QVERIFY(QDir().mkpath(folder + "/Data"));
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(folder).ok());
        s.Tempo = 5;
        const Status saved = store.SaveSettings();
        QVERIFY2(saved.ok(), qPrintable(saved.ok() ? QString() : saved.error().message));
        QCOMPARE(readFile(folder + "/Lumo.ini"), QByteArray("[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=5\r\nBlokada=1\r\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { "Lumo.ini" });
        QCOMPARE(folderListingError(folder + "/Data"), 0);
        QCOMPARE(folderListingError(folder + "/Brak"), ENOENT);
    }

    void settingsHeldOpenSaySo()
    {
        QTemporaryDir dir;
        Settings s;
        SettingsStore store(s);
        QVERIFY(store.LoadSettings(dir.path()).ok());
        const QByteArray before = readFile(dir.filePath("Lumo.ini"));
        HeldOpen held(dir.filePath("Lumo.ini"));
        QVERIFY(held.isOpen());
        s.Tempo = 5;
        const Status saved = store.SaveSettings();
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().message.contains(kInUse), qPrintable(saved.error().message));
        QCOMPARE(readFile(dir.filePath("Lumo.ini")), before);
    }

    // A set saved again over itself (the editor's Ctrl+S) replaces it.
    void setSavedOverTheOldOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Pytania.dat");
        QStringList questions;
        for (int i = 1; i <= 10; ++i)
            questions << QStringLiteral("Pytanie %1?*tak*nie*może*1").arg(i);
        packing::SetFileContents contents;
        contents.questionRecords = questions;
        QString error;
        QVERIFY2(packing::writeSetFile(path, contents, &error), qPrintable(error));
        const QByteArray first = readFile(path);
        contents.questionRecords.last() = QStringLiteral("Inne pytanie?*tak*nie*może*2");
        QVERIFY2(packing::writeSetFile(path, contents, &error), qPrintable(error));
        QVERIFY(readFile(path) != first);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "Pytania.dat" });

        setReadOnly(path, true);
        QVERIFY(!packing::writeSetFile(path, contents, &error));
        QVERIFY2(error.contains(kNoRights), qPrintable(error));
        setReadOnly(path, false);
    }
};

QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "tst_windows_files.moc"
