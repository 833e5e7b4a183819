// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataTestSupport.h"
#include "ProgramFolder.h"
#include "data/Cp1250.h"
#include "data/PictureData.h"
#include "data/Settings.h"
#include "data/SetMessages.h"
#include "support/Fakes.h"
#include "support/FilePermissions.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Compared as the first half of the pairs in boxes.shown; the case of a folder that can't be
// listed puts its own longer text in that place.
const QString kErr = QString::fromUtf8("Błąd");
const QString kNoSets = QStringLiteral("Brak pliku z fotografiami");
const QString kReadProblem = QStringLiteral("Problem z odczytem");

// The letters outside ASCII (ż, Ł, ś) matter: cp1250Lines stores each as one byte, so a loader
// that decoded the caption file as UTF-8 would not give back this list. Tests compare SetTexts
// with it whole, so order and count are checked too.
const QStringList kLisy { QString::fromUtf8("10000000000 Lis - ssak drapieżny"),
                          QString::fromUtf8("01000000000 Żubr - największy ssak Europy"),
                          QString::fromUtf8("00100000000 Łoś - jeleniowaty") };

} // namespace

// Each test lays out a program folder on disk, adds sets with addSet, and then start() loads the
// settings and opens the picture data. What came of it is read from f.data (captions, picture
// results), f.boxes (messages shown), f.chooser (entries for choosing a set) and f.settings (the
// index in use). Files must be in place before start(), because the folder is listed there. Qt
// Test runs a slot once for each row of the slot with the same name and "_data".
class TestPictureData : public QObject {
    Q_OBJECT

private slots:
    void noSetShowsTheBoxOnce()
    {
        ProgramFolder f;
        // The folder exists and is empty, so the expected box is about having no set and not about
        // a folder that can't be listed.
        QDir().mkpath(f.path("Data"));
        f.start();
        // Comparing the whole list checks the number of boxes as well as their text: a second box,
        // even an identical one, fails here.
        QCOMPARE(f.boxes.shown, (QList<QPair<QString, QString>> { { kErr, kNoSets } }));
        QCOMPARE(f.data.SetCount, 0);
        QCOMPARE(f.data.TextCount, 0);
        QVERIFY(f.chooser.isEmpty());
        QImage picture(384, 256, QImage::Format_RGB888);
        // With SetCount 0 there is no file for picture 1 to come from; the call has to answer with
        // a failed Status.
        QVERIFY(!f.data.LoadSetPicture(1, picture).ok());
        QCOMPARE(f.data.unusableSetText(), NoPictureSetText);
    }


    // The current set's captions can't be used at start-up: one box, no
    // captions at all (never another set's), and the games name the set.
    void unusableCurrentSetAtStartUp_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("empty");
        // A well-formed archive with a picture and no captions: opening it works and the search
        // for Teksty.txt is what fails, unlike the next row, where the bytes are no archive at
        // all.
        PakWriter noCaptions;
        (void)noCaptions.add("Im1.jpg", sampleJpeg(QSize(8, 8), Qt::red));
        QTest::newRow("no Teksty.txt") << noCaptions.build() << false;
        QTest::newRow("not an archive") << QByteArray("plain text") << false;
        QTest::newRow("empty file") << QByteArray() << false;
        // Here the caption file is found but holds no line. The box is the same as in the other
        // rows, while unusableSetText() gives a different explanation, hence the "empty" column.
        QTest::newRow("caption file without a line") << setArchive("", 1) << true;
    }
    void unusableCurrentSetAtStartUp()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, empty);
        ProgramFolder f;
        // Index 1 has to mean ZESTAW.DAT. That holds because names are sorted without regard to
        // case: by character code "Z" comes before "a", and index 1 would then be the sound a.dat.
        QVERIFY(writeFile(f.path("Lumo.ini"), "Name=1\r\n"));
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 3));
        f.addSet("ZESTAW.DAT", bytes);
        f.start();
        QCOMPARE(f.settings.SetIndex, 1);
        QCOMPARE(f.boxes.shown, (QList<QPair<QString, QString>> { { kErr, kReadProblem } }));
        // The count and the list must agree: a game that trusted a leftover TextCount would reach
        // past the end of SetTexts.
        QCOMPARE(f.data.TextCount, 0);
        QVERIFY(f.data.SetTexts.isEmpty());
        QCOMPARE(f.data.unusableSetText(), empty ? emptyCaptionsText("ZESTAW.DAT") : unreadableCaptionsText("ZESTAW.DAT"));
        QCOMPARE(readFile(f.path("Data/ZESTAW.DAT")), bytes);
    }

    // Files the program only reads are never written: a 0-byte set and a
    // 0-byte naturalists' archive keep their 0 bytes.
    void emptyFilesAreReadNotWritten()
    {
        ProgramFolder f;
        f.addSet("a.dat", {});
        QVERIFY(writeFile(f.path("Varia/Mens.dat"), {}));
        f.start();
        // start() has already tried the empty set; this call and the portrait below try the empty
        // Mens.dat. The sizes are measured after all three attempts, so a write by any of them
        // would show.
        QVERIFY(!f.data.LoadNaturalistText("Wstep.txt").has_value());
        QImage portrait;
        QVERIFY(!f.data.LoadNaturalistPhoto("book.jpg", portrait).ok());
        QCOMPARE(QFileInfo(f.path("Data/a.dat")).size(), 0);
        QCOMPARE(QFileInfo(f.path("Varia/Mens.dat")).size(), 0);
    }

    // A Data folder that can't be listed says so, rather than that there
    // is no set.
    void unreadableDataFolderSaysSo()
    {
        ProgramFolder f;
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 1));
        // The two steps are called one by one, not through start(), so that the settings load with
        // normal rights, the folder is closed just for the opening, and the returned Status can be
        // looked at.
        QVERIFY(f.store.LoadSettings(f.dir.path()).ok());
        Status opened = success();
        // Without the read right the directory can't be listed, although a.dat is still in it.
        QVERIFY(withPermissions({ { f.path("Data"), QFileDevice::WriteOwner } },
                                [&] { opened = f.data.OpenPictureData(f.dir.path(), f.settings, f.store, f.boxes, f.chooser); }));
        // This problem is told through the box and not through the Status, unlike a failed save of
        // the settings, which comes back as an error.
        QVERIFY(opened.ok());
        const QString text = unreadableDataFolderText(QString::fromUtf8("brak uprawnień"));
        QCOMPARE(f.boxes.shown, (QList<QPair<QString, QString>> { { text, kReadProblem } }));
        QCOMPARE(f.data.unusableSetText(), text);
    }

    // "ZESTAW.DAT", as USB sticks often name files, is opened by the name
    // the folder listed, not by its base name and ".dat".
    void oneSetLoadsItsCaptionsAndLeavesTheChooserEmpty_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("baseName");
        QTest::newRow("small letters") << "Zwierzeta.dat" << "Zwierzeta";
        QTest::newRow("capitals") << "ZESTAW.DAT" << "ZESTAW";
    }
    void oneSetLoadsItsCaptionsAndLeavesTheChooserEmpty()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, baseName);
        ProgramFolder f;
        f.addSet(fileName, setArchive(cp1250Lines(kLisy), 3));
        f.start();
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.data.SetFiles, QStringList { baseName });
        // The caption file ends with a line break: still one line per picture.
        QCOMPARE(f.data.TextCount, 3);
        QCOMPARE(f.data.SetTexts, kLisy);
        QVERIFY(f.chooser.isEmpty());
        QVERIFY(f.data.unusableSetText().isEmpty());
        QImage picture;
        QVERIFY(f.data.LoadSetPicture(2, picture).ok());
        // JPEG is lossy, so the colour is compared with some tolerance and not for equality.
        QVERIFY(closeTo(picture.pixelColor(10, 30), pictureColour(2)));
    }

    // Three sets and a stored index of 5: the index goes back to 0 and the
    // settings file is rewritten before the first set's captions are read.
    void outOfRangeIndexIsResetAndSavedBeforeTheCaptions()
    {
        // The names are added out of order and in mixed case on purpose: the expected lists
        // further down show that the order comes from sorting and not from the order of adding.
        ProgramFolder f;
        QVERIFY(writeFile(f.path("Lumo.ini"), "[DATA]\r\nFolder=Data\r\nName=5\r\nTempo=2\r\nBlokada=0\r\n"));
        f.addSet("b.dat", setArchive(cp1250Lines({ "00000000000 B - b" }), 1));
        f.addSet("A.dat", setArchive(cp1250Lines(kLisy), 3));
        f.addSet("c.DAT", setArchive(cp1250Lines({ "00000000000 C - c" }), 1));
        QByteArray settingsWhenArchiveOpened;
        // The opener runs at the moment the archive is opened, so it can catch what Lumo.ini holds
        // just then. It must be installed before start(), and the isEmpty() check keeps the first
        // reading if the archive is opened again.
        f.data.SetArchive.setFileOpener([&](QFile& file, QIODevice::OpenMode mode) {
            if (settingsWhenArchiveOpened.isEmpty())
                settingsWhenArchiveOpened = readFile(f.path("Lumo.ini"));
            return file.open(mode);
        });
        f.start();
        QCOMPARE(f.settings.SetIndex, 0);
        // Just the Name line differs from the stored file: Tempo=2 and Blokada=0 were loaded first
        // and are written back, not replaced by defaults.
        QCOMPARE(settingsWhenArchiveOpened, QByteArray("[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=2\r\nBlokada=0\r\n"));
        QCOMPARE(f.data.SetFiles, QStringList({ "A", "b", "c" }));
        QCOMPARE(f.data.SetTexts, kLisy);
        // The chooser counts from 1 while SetIndex counts from 0: index 0 is "Zestaw nr 1 – A".
        // With a single set or none the chooser stays empty, as other tests here check.
        QCOMPARE(f.chooser, QStringList({ "Zestaw nr 1 – A", "Zestaw nr 2 – b", "Zestaw nr 3 – c" }));
        QVERIFY(f.boxes.shown.isEmpty());
    }

    // The same reset in a program folder where nothing can be written: the
    // captions load and the failed save goes back to the caller to report.
    void failedResetSaveReachesTheCaller()
    {
        ProgramFolder f;
        QVERIFY(writeFile(f.path("Lumo.ini"), "Name=5\r\n"));
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 1));
        // Loading comes before the rights are taken away, so the index 5 is already in memory and
        // the one save under test is the one made by the reset.
        QVERIFY(f.store.LoadSettings(f.dir.path()).ok());
        Status saved = success();
        // Both entries are needed. With a writable folder the settings file could be replaced by a
        // new one, and with a writable file it could be overwritten in place.
        QVERIFY(withPermissions(
            { { f.path("Lumo.ini"), QFileDevice::ReadOwner }, { f.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner } },
            [&] { saved = f.data.OpenPictureData(f.dir.path(), f.settings, f.store, f.boxes, f.chooser); }));
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().message.contains(QString::fromUtf8("brak uprawnień")), qPrintable(saved.error().message));
        // Memory and disk now differ: the session goes on with index 0 while the file keeps
        // Name=5, so the next start meets the same index and resets it again.
        QCOMPARE(f.settings.SetIndex, 0);
        QCOMPARE(f.data.SetTexts, kLisy);
        QCOMPARE(readFile(f.path("Lumo.ini")), QByteArray("Name=5\r\n"));
    }

    // Index 1 of two sets is valid, so nothing needs saving.
    void inRangeIndexIsNotRewritten()
    {
        ProgramFolder f;
        // One line, with no section and no other keys: any save would turn it into the full
        // five-line file, so comparing the bytes reveals even a save of unchanged values.
        const QByteArray stored = "Name=1\r\n";
        QVERIFY(writeFile(f.path("Lumo.ini"), stored));
        f.addSet("a.dat", setArchive(cp1250Lines({ "00000000000 A - a" }), 1));
        f.addSet("b.dat", setArchive(cp1250Lines({ "00000000000 B - b" }), 1));
        f.start();
        QCOMPARE(f.data.SetTexts, QStringList { "00000000000 B - b" });
        QCOMPARE(readFile(f.path("Lumo.ini")), stored);
    }

    // The rule is the ending "dat" in any case, without asking for a dot before it: "ABCdat" and
    // "zest.xdat" count as sets, "notes.txt" does not. Hidden files are listed too.
    void scanningListsFilesEndingInDat()
    {
        QTemporaryDir dir;
        for (const char* name : { "Zwierzeta.dat", "ABCdat", "zest.xdat", "notes.txt", ".ukryty.dat", "ptaki.DAT" })
            QVERIFY(writeFile(dir.filePath(name), "x"));
        // A directory with a fitting name must be left out, since it can't be opened as an
        // archive.
        QVERIFY(QDir().mkpath(dir.filePath("folder.dat")));
        // The shown name is cut at the last dot: "zest.xdat" gives "zest", ".ukryty.dat" gives
        // ".ukryty", and "ABCdat" without a dot stays whole. Sorting ignores case, so "Zwierzeta"
        // comes after "zest".
        QCOMPARE(PictureData::ScanSetFiles(dir.path()),
                 QStringList({ ".ukryty", "ABCdat", "ptaki", "zest", "Zwierzeta" }));
        // Same files in the same order as above, with their endings. One index must pick the same
        // set in both lists, because the base name alone can't tell ".xdat" from ".DAT".
        QCOMPARE(PictureData::scanSetFileNames(dir.path()),
                 QStringList({ ".ukryty.dat", "ABCdat", "ptaki.DAT", "zest.xdat", "Zwierzeta.dat" }));
        QVERIFY(PictureData::ScanSetFiles(dir.filePath("missing")).isEmpty());
    }

    // A failed caption load shows the box and keeps the captions of the set
    // that was current before.
    void failedCaptionLoadKeepsTheOldCaptions_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("outsideTheSets");
        PakWriter noCaptions;
        (void)noCaptions.add("Im1.jpg", sampleJpeg(QSize(8, 8), Qt::red));
        QTest::newRow("no Teksty.txt") << "b.dat" << noCaptions.build() << false;
        QTest::newRow("not an archive") << "b.dat" << QByteArray("plain text") << false;
        // Only the header is there: the directory it points to lies beyond the file's end, and the
        // loader has to refuse it without reading there.
        QTest::newRow("directory past the end") << "b.dat" << pakHeader(12, 1280) << false;
        QTest::newRow("caption file without a line") << "b.dat" << setArchive("", 0) << false;
        // The set itself is sound, so the failure in this row can come from nothing but the index.
        QTest::newRow("index outside the sets") << "b.dat" << setArchive("x\r\n", 0) << true;
    }
    void failedCaptionLoadKeepsTheOldCaptions()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, outsideTheSets);
        ProgramFolder f;
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 3));
        f.addSet(fileName, bytes);
        f.start();
        // Looked up and not assumed, so the test doesn't depend on how the two names sort.
        const int good = f.data.SetFiles.indexOf("a");
        f.settings.SetIndex = good;
        QVERIFY(f.data.LoadSetTexts());
        QCOMPARE(f.data.SetTexts, kLisy);
        // Emptied so that the comparison below counts the boxes of the failing load alone.
        f.boxes.shown.clear();

        // With two sets the valid indexes are 0 and 1: 7 lies outside, and 1 - good turns 0 into 1
        // or 1 into 0.
        f.settings.SetIndex = outsideTheSets ? 7 : 1 - good; // the other set
        QVERIFY(!f.data.LoadSetTexts());
        QCOMPARE(f.boxes.shown, (QList<QPair<QString, QString>> { { kErr, kReadProblem } }));
        QCOMPARE(f.data.SetTexts, kLisy);
        // TextCount must stay in step with SetTexts. At start-up the same failure leaves 0
        // captions, because there is no earlier set to keep.
        QCOMPARE(f.data.TextCount, 3);
    }

    // Pictures are numbered from 1, so 3 is the last of this set. The image passed in is 384 x 256
    // and comes back as 96 x 64: a picture smaller than the games' size is not enlarged.
    void loadsPictureNumberN()
    {
        ProgramFolder f;
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 3, QSize(96, 64)));
        f.start();
        QImage picture(384, 256, QImage::Format_RGB888);
        auto s = f.data.LoadSetPicture(3, picture);
        QVERIFY2(s.ok(), qPrintable(s.ok() ? QString() : s.error().message));
        QCOMPARE(picture.size(), QSize(96, 64));
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        QVERIFY(closeTo(picture.pixelColor(10, 30), pictureColour(3)));
        // Guards the check above: if the tolerance were wide enough to accept the neighbouring
        // picture's colour, being off by one would go unseen.
        QVERIFY(!closeTo(picture.pixelColor(10, 30), pictureColour(2)));
        // A successful load lets events be processed once and pauses once, for 10; a failed load
        // must do no such processing, which another test checks.
        QCOMPARE(f.waits.processed, 1);
        QCOMPARE(f.waits.pauses, QList<int> { 10 });
    }

    // A picture larger than the games' 384 x 256 is brought to that size,
    // its centred 3:2 frame kept whole: the left colour on the left, the
    // right colour on the right.
    void largePictureIsBroughtToTheGamesSize_data()
    {
        QTest::addColumn<QSize>("size");
        // The 3:2 frame here is 600 x 400, from column 300 to 900, scaled by 0.64 to 384 x 256.
        // The border between the colours, at column 600, lands on column 192.
        QTest::newRow("wide") << QSize(1200, 400);
        QTest::newRow("square") << QSize(1024, 1024);
        // Narrower than 384 but taller than 256, so one side over the limit is enough. The frame
        // is 300 x 200 and gets enlarged by 1.28.
        QTest::newRow("too tall only") << QSize(300, 600);
    }
    void largePictureIsBroughtToTheGamesSize()
    {
        QFETCH(QSize, size);
        ProgramFolder f;
        PakWriter pak;
        (void)pak.add("Teksty.txt", cp1250Lines(kLisy));
        (void)pak.add("Im1.jpg", sampleJpeg(size, Qt::red, Qt::blue));
        f.addSet("a.dat", pak.build());
        f.start();
        QImage picture;
        QVERIFY(f.data.LoadSetPicture(1, picture).ok());
        QCOMPARE(picture.size(), QSize(384, 256));
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        // Rows near the top and bottom and columns near both sides would expose empty margins.
        // Fitting all of 1200 x 400 into the width would fill just 128 rows and miss rows 5 and
        // 250; fitting the whole square would miss columns 20 and 364.
        for (int y : { 5, 128, 250 }) {
            QVERIFY(closeTo(picture.pixelColor(20, y), Qt::red));
            QVERIFY(closeTo(picture.pixelColor(364, y), Qt::blue));
        }
    }

    // Two ways to fail: Im1.jpg is in the archive but can't be decoded, and Im2.jpg isn't there
    // although a second caption is.
    void failedPictureLoadReachesTheCallerAndKeepsThePicture()
    {
        ProgramFolder f;
        PakWriter pak;
        (void)pak.add("Teksty.txt", cp1250Lines(kLisy));
        (void)pak.add("Im1.jpg", "not a jpeg at all");
        f.addSet("a.dat", pak.build());
        f.start();
        QImage picture(384, 256, QImage::Format_RGB888);
        // A colour that no loaded picture would bring, so any change to the caller's image shows.
        picture.fill(Qt::magenta);
        QVERIFY(!f.data.LoadSetPicture(1, picture).ok());
        QVERIFY(!f.data.LoadSetPicture(2, picture).ok());
        QCOMPARE(picture.size(), QSize(384, 256));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::magenta));
        QCOMPARE(f.waits.processed, 0);
    }

    // Read-only media refuse every open for writing: the archives are only
    // ever opened for reading, so the sets read as anywhere else.
    void setsOnReadOnlyMediaStayReadable()
    {
        ProgramFolder f;
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 1));
        int askedToWrite = 0;
        f.data.SetArchive.setFileOpener([&](QFile& file, QIODevice::OpenMode mode) {
            // ReadWrite contains the WriteOnly bit, so this test catches it as well as plain
            // writing. Refusing in the opener works whatever rights the user running the tests
            // has.
            if (mode & QIODevice::WriteOnly) {
                ++askedToWrite;
                return false;
            }
            return file.open(mode);
        });
        f.start();
        QImage picture;
        QVERIFY(f.data.LoadSetPicture(1, picture).ok());
        QCOMPARE(askedToWrite, 0);
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.data.SetTexts, kLisy);
    }
    void readOnlyFolderStaysReadable()
    {
        ProgramFolder f;
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 1));
        // The execute rights stay because a directory needs them for the files in it to be
        // reached; without them the set couldn't be opened even for reading.
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(withPermissions(
            { { f.path("Data/a.dat"), QFileDevice::ReadOwner | QFileDevice::ReadGroup }, { f.path("Data"), readOnly } },
            [&] { f.start(); }));
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.data.SetTexts, kLisy);
    }

    void naturalistsTextsAndPortraits()
    {
        ProgramFolder f;
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 2, QSize(64, 64)));
        // The naturalists' texts and portraits share one archive, separate from the sets, so
        // loading them makes the program switch files and back.
        PakWriter mens;
        (void)mens.add("Wstep.txt", encodeCp1250(QString::fromUtf8("Przyrodnicy\r\nWładysław Szafer\r\n")).value());
        (void)mens.add("book.jpg", sampleJpeg(QSize(96, 117), Qt::darkBlue));
        QVERIFY(writeFile(f.path("Varia/Mens.dat"), mens.build()));
        f.start();

        // Asked for as "wstep.TXT" and stored as "Wstep.txt": member names are matched without
        // regard to case.
        auto text = f.data.LoadNaturalistText("wstep.TXT");
        QVERIFY(text.has_value());
        QCOMPARE(*text, QStringList({ "Przyrodnicy", QString::fromUtf8("Władysław Szafer") }));
        QVERIFY(!f.data.LoadNaturalistText("Darwin.txt").has_value());
        // The successful load showed nothing, so this single box belongs to the missing
        // Darwin.txt.
        QCOMPARE(f.boxes.shown, (QList<QPair<QString, QString>> { { kErr, kReadProblem } }));

        QImage portrait;
        QVERIFY(f.data.LoadNaturalistPhoto("book.jpg", portrait).ok());
        // The portrait keeps its own size and is not fitted to the games' 3:2 frame.
        QCOMPARE(portrait.size(), QSize(96, 117));
        QVERIFY(!f.data.LoadNaturalistPhoto("Darwin.jpg", portrait).ok());

        // The set's picture is read from the set's archive again.
        QImage picture;
        QVERIFY(f.data.LoadSetPicture(2, picture).ok());
        QVERIFY(closeTo(picture.pixelColor(5, 30), pictureColour(2)));
    }

    void missingNaturalistsArchive()
    {
        ProgramFolder f;
        f.addSet("a.dat", setArchive(cp1250Lines(kLisy), 1));
        f.start();
        QVERIFY(!f.data.LoadNaturalistText("Wstep.txt").has_value());
        // The set loaded without a box, so the one counted here comes from the text load.
        QCOMPARE(f.boxes.shown.size(), 1);
        QImage portrait;
        QVERIFY(!f.data.LoadNaturalistPhoto("book.jpg", portrait).ok());
        // Opening a missing file for writing would create it, and the next start would then find
        // an empty archive in place of none.
        QVERIFY(!QFile::exists(f.path("Varia/Mens.dat")));
    }
};

// Runs without a graphical application, so no display is needed; QImage works without one, QPixmap
// would not. The .moc include below is required because the class with Q_OBJECT is declared in
// this .cpp file.
QTEST_GUILESS_MAIN(TestPictureData)
#include "tst_picturedata.moc"
