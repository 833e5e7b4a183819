// SPDX-License-Identifier: GPL-3.0-or-later
#include "PakTool.h"
#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "packing/PakWriter.h"
#include "data/VfsPak.h"
#include "data/TextLines.h"
#include "support/FileSizeLimit.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QImage halves(QSize size, QColor left, QColor right)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(right);
    QPainter(&img).fillRect(0, 0, size.width() / 2, size.height(), left);
    return img;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QStringList kLines { QString::fromUtf8("10000000000 Lis - rudy ssak drapieżny"),
                           QString::fromUtf8("01000000000 Żubr - największy ssak Europy"),
                           QString::fromUtf8("00100000000 Łoś - jeleniowaty z łopatami") };

// kLines as they go into the set: names in capitals.
const QStringList kPackedLines { QString::fromUtf8("10000000000 LIS - rudy ssak drapieżny"),
                                 QString::fromUtf8("01000000000 ŻUBR - największy ssak Europy"),
                                 QString::fromUtf8("00100000000 ŁOŚ - jeleniowaty z łopatami") };

QByteArray utf8Lines(const QStringList& lines)
{
    return lines.join("\n").toUtf8() + "\n";
}

// A teacher's folder: captions in UTF-8 and three pictures of different
// kinds, sizes and names, plus an authors' file.
void makeFolder(const QString& dir)
{
    QDir().mkpath(dir);
    QVERIFY(writeFile(dir + "/Teksty.txt", utf8Lines(kLines)));
    QVERIFY(writeFile(dir + "/Im1.jpg", encodeJpeg(halves(QSize(600, 300), Qt::red, Qt::blue), 92)));
    QVERIFY(writeFile(dir + "/2.PNG", png(halves(QSize(200, 400), Qt::green, Qt::yellow))));
    QVERIFY(writeFile(dir + "/im3.jpeg", encodeJpeg(halves(QSize(384, 256), Qt::black, Qt::white), 92)));
    QVERIFY(writeFile(dir + "/Autorzy.txt", QString::fromUtf8("Zdjęcia: Łucja Źdźbło, Лев Толстой\n").toUtf8()));
}

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPakTool : public QObject {
    Q_OBJECT

private slots:
    void createdSetHoldsCaptionsIn1250AndPicturesAt384x256()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("zestaw");
        makeFolder(folder);
        const QString set = tmp.filePath("Zwierzeta.dat");
        const QStringList problems = pak::createSet(folder, set);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        TVfsPAK archive;
        QVERIFY(archive.Open(set, fmOpenRead).value());
        QCOMPARE(archive.Names(), QStringList({ "Teksty.txt", "Im1.jpg", "Im2.jpg", "Im3.jpg", "Autorzy.txt" }));
        QCOMPARE(archive.Extract("Teksty.txt").value(), encodeCp1250(kPackedLines.join("\r\n") + "\r\n").value());
        // Credits are for people and may name authors in any script: packed unchanged.
        QCOMPARE(archive.Extract("Autorzy.txt").value(), QString::fromUtf8("Zdjęcia: Łucja Źdźbło, Лев Толстой\n").toUtf8());
        for (int n = 1; n <= 3; ++n) {
            const QByteArray jpeg = archive.Extract(QStringLiteral("Im%1.jpg").arg(n)).value();
            QVERIFY(jpeg.contains("\xFF\xC0")); // baseline frame
            QCOMPARE(decodeJpeg(jpeg)->size(), QSize(384, 256));
        }
        // 600 x 300 covers 384 x 256 at 512 x 256; the centre cut keeps both
        // halves. 200 x 400 becomes 384 x 768 and keeps its middle rows.
        const QImage wide = *decodeJpeg(archive.Extract("Im1.jpg").value());
        QVERIFY(near(wide.pixelColor(20, 128), Qt::red));
        QVERIFY(near(wide.pixelColor(364, 128), Qt::blue));
        const QImage tall = *decodeJpeg(archive.Extract("Im2.jpg").value());
        QVERIFY(near(tall.pixelColor(20, 10), Qt::green));
        QVERIFY(near(tall.pixelColor(364, 245), Qt::yellow));

        QVERIFY(pak::verifySet(set).isEmpty());
    }

    void captionsIn1250AreReadToo()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("zestaw");
        makeFolder(folder);
        QVERIFY(writeFile(folder + "/Teksty.txt", encodeCp1250(kLines.join("\r\n")).value()));
        QVERIFY(pak::createSet(folder, tmp.filePath("a.dat")).isEmpty());
        TVfsPAK archive;
        QVERIFY(archive.Open(tmp.filePath("a.dat"), fmOpenRead).value());
        QCOMPARE(archive.Extract("Teksty.txt").value(), encodeCp1250(kPackedLines.join("\r\n") + "\r\n").value());
    }

    // Each problem is reported with its line, and nothing is written: an
    // earlier set of the same name stays as it was.
    void problemsAreReportedWithTheirLineAndNothingIsWritten_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("report");
        auto lines = [](int i, const QString& line) {
            QStringList l = kLines;
            l[i] = line;
            return utf8Lines(l);
        };
        QTest::newRow("code of 10 characters") << "Teksty.txt" << lines(1, QString::fromUtf8("0100000000 Żubr - ssak"))
                                               << "Teksty.txt, wiersz 2: kod";
        QTest::newRow("code with a letter") << "Teksty.txt" << lines(0, "1000000000x Lis - ssak") << "wiersz 1: kod";
        QTest::newRow("no ' - '") << "Teksty.txt" << lines(2, QString::fromUtf8("00100000000 Łoś, jeleniowaty"))
                                  << "wiersz 3: podpis";
        QTest::newRow("empty line") << "Teksty.txt" << lines(1, "") << "wiersz 2:";
        QTest::newRow("not in Windows-1250") << "Teksty.txt" << lines(1, QString::fromUtf8("01000000000 LAMA - z Niño"))
                                             << QString::fromUtf8("wiersz 2: W opisie, po „z Ni”: litera „ñ”");
        QTest::newRow("picture missing") << "im3.jpeg" << QByteArray() << "wiersz 3: brak obrazka";
        QTest::newRow("two pictures for a line") << "1.png" << png(halves(QSize(10, 10), Qt::red, Qt::red))
                                                 << "wiersz 1: kilka";
        QTest::newRow("picture without a line") << "Im9.jpg" << encodeJpeg(halves(QSize(8, 8), Qt::red, Qt::red), 80)
                                                << "Im9.jpg: nie ma wiersza nr 9";
        QTest::newRow("picture cut short") << "Im1.jpg"
                                           << encodeJpeg(halves(QSize(600, 300), Qt::red, Qt::blue), 92).left(900)
                                           << "wiersz 1: Im1.jpg: uszkodzony";
        QTest::newRow("control character in a name") << "Teksty.txt" << lines(2, QString::fromUtf8("00100000000 KOT\x01 - opis"))
                                                     << QString::fromUtf8("wiersz 3: W nazwie, po „KOT”: niewidoczny znak sterujący");
        QTest::newRow("UTF-8 with one stray byte")
            << "Teksty.txt" << utf8Lines(kLines).replace(QByteArray("najwi"), QByteArray("naj\xFFwi"))
            << QString::fromUtf8("Teksty.txt, wiersz 2, bajt 24 (0xFF, po „000000000 Żubr - naj”)");
        QTest::newRow("text posing as a picture") << "2.PNG" << QByteArray("hello") << "wiersz 2: 2.PNG: nie można odczytać obrazu";
    }
    void problemsAreReportedWithTheirLineAndNothingIsWritten()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, report);
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("zestaw");
        makeFolder(folder);
        if (content.isEmpty())
            QVERIFY(QFile::remove(folder + "/" + file));
        else
            QVERIFY(writeFile(folder + "/" + file, content));
        const QString set = tmp.filePath("Zwierzeta.dat");
        QVERIFY(writeFile(set, "earlier set"));

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(pak::run({ "create", set, folder }, outStream, errStream), 1);
        QVERIFY2(err.contains(report), qPrintable(err));
        QFile earlier(set);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier set"));
    }

    // Names go into the set as the recognition game compares them: trimmed
    // and in capitals, Polish letters included; a hyphen may be part of a
    // name. A Windows-1250 file whose letters happen to form a UTF-8 pair
    // ("ÓŁ") is still read as Windows-1250.
    void namesArePackedInCapitalsAndTrimmed_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("packed");
        QTest::newRow("lower case") << QString::fromUtf8("10000000000 Lis - rudy").toUtf8()
                                    << QString::fromUtf8("10000000000 LIS - rudy");
        QTest::newRow("Polish letters") << QString::fromUtf8("00001000000 żyrafa - ma długą szyję").toUtf8()
                                        << QString::fromUtf8("00001000000 ŻYRAFA - ma długą szyję");
        QTest::newRow("blanks round the name") << QString::fromUtf8("00001000000  LEW   - król").toUtf8()
                                               << QString::fromUtf8("00001000000 LEW - król");
        QTest::newRow("hyphen in the name") << QString::fromUtf8("00001000000 lis-fenek - pustynny").toUtf8()
                                            << QString::fromUtf8("00001000000 LIS-FENEK - pustynny");
        QTest::newRow("Windows-1250 with ÓŁ") << encodeCp1250(QString::fromUtf8("00000010000 żółw - gad")).value()
                                              << QString::fromUtf8("00000010000 ŻÓŁW - gad");
    }
    void namesArePackedInCapitalsAndTrimmed()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, packed);
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("zestaw");
        QDir().mkpath(folder);
        QVERIFY(writeFile(folder + "/Teksty.txt", written));
        QVERIFY(writeFile(folder + "/Im1.jpg", encodeJpeg(halves(QSize(600, 400), Qt::red, Qt::blue), 90)));
        QStringList warnings;
        const QStringList problems = pak::createSet(folder, tmp.filePath("a.dat"), nullptr, &warnings);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        TVfsPAK archive;
        QVERIFY(archive.Open(tmp.filePath("a.dat"), fmOpenRead).value());
        QCOMPARE(decodeCp1250(archive.Extract("Teksty.txt").value()), packed + "\r\n");
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains("1 obrazek"), qPrintable(warnings[0])); // fewer than 17
    }

    // A set made by hand with names the recognition game can never accept
    // still plays: verify passes it with a warning naming the line.
    void verifyWarnsAboutNamesThePupilCannotType_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("warning");
        QTest::newRow("lower case") << QByteArray("10000000000 Lis - ssak") << "wiersz 1: Nazwa „Lis”";
        QTest::newRow("trailing blanks") << QByteArray("10000000000 LEW  - ssak") << "wiersz 1: Nazwa „LEW ”";
        QTest::newRow("control character") << QByteArray("10000000000 KOT\x01 - ssak") << QString::fromUtf8("wiersz 1: W nazwie, po „KOT”: niewidoczny znak");
    }
    void verifyWarnsAboutNamesThePupilCannotType()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, warning);
        PakWriter w;
        QVERIFY(w.add("Teksty.txt", line + "\r\n").ok());
        QVERIFY(w.add("Im1.jpg", encodeJpeg(halves(QSize(384, 256), Qt::red, Qt::blue), 90)).ok());
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.filePath("a.dat"), w.build()));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(pak::run({ "verify", tmp.filePath("a.dat") }, outStream, errStream), 0);
        QVERIFY2(err.contains("Uwaga: Teksty.txt, " + warning), qPrintable(err));
        QVERIFY(out.startsWith("OK "));
    }

    void verifyFindsDamagedSets_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("report");
        const QByteArray caption = "10000000000 Lis - ssak\r\n";
        const QByteArray good = encodeJpeg(halves(QSize(384, 256), Qt::red, Qt::blue), 90);
        auto set = [](QList<QPair<QString, QByteArray>> members) {
            PakWriter w;
            for (const auto& m : members)
                (void)w.add(m.first, m.second);
            return w.build();
        };
        QTest::newRow("picture cut short") << set({ { "Teksty.txt", caption }, { "Im1.jpg", good.left(good.size() / 2) } })
                                           << "Im1.jpg: uszkodzony";
        QTest::newRow("picture missing") << set({ { "Teksty.txt", caption + caption } , { "Im1.jpg", good } })
                                         << "wiersz 2: brak obrazka Im2.jpg";
        QTest::newRow("garbage picture") << set({ { "Teksty.txt", caption }, { "Im1.jpg", "garbage" } }) << "Im1.jpg:";
        QTest::newRow("wrong size")
            << set({ { "Teksty.txt", caption }, { "Im1.jpg", encodeJpeg(halves(QSize(100, 50), Qt::red, Qt::red), 90) } })
            << "100 × 50";
        // The size is read from the header: a picture of the wrong size is
        // reported as such, without decoding its (here missing) pixels.
        const QByteArray large = encodeJpeg(halves(QSize(1000, 700), Qt::red, Qt::blue), 90);
        QTest::newRow("wrong size, cut short")
            << set({ { "Teksty.txt", caption }, { "Im1.jpg", large.left(large.size() / 2) } }) << "1000 × 700";
        QTest::newRow("bad caption") << set({ { "Teksty.txt", "1 Lis\r\n" }, { "Im1.jpg", good } }) << "wiersz 1: kod";
        QTest::newRow("no captions") << set({ { "Im1.jpg", good } }) << "brak pliku Teksty.txt";
        QTest::newRow("same name twice")
            << set({ { "Teksty.txt", caption }, { "Im1.jpg", good }, { "IM1.JPG", good } }) << "powtarza";
        QTest::newRow("not an archive") << QByteArray("GIF89a").append(100, '\0') << "to nie jest archiwum";
        QTest::newRow("member past the end") << ([&] {
            // The directory entry of Im1.jpg claims a million bytes.
            QByteArray a = set({ { "Teksty.txt", caption }, { "Im1.jpg", good } });
            const qint32 dirOffset = qFromLittleEndian<qint32>(a.constData() + 4);
            qToLittleEndian<qint32>(1000000, a.data() + dirOffset + 128 + 124);
            return a;
        }()) << "pozycja nr 1 wychodzi poza plik";
    }
    void verifyFindsDamagedSets()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, report);
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.filePath("a.dat"), archive));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(pak::run({ "verify", tmp.filePath("a.dat") }, outStream, errStream), 1);
        QVERIFY2(err.contains(report) && !err.isEmpty(), qPrintable(err));
    }

    void rawPackConvertsTextsAndKeepsPictures()
    {
        QTemporaryDir tmp;
        const QByteArray portrait = encodeJpeg(halves(QSize(96, 117), Qt::gray, Qt::gray), 85);
        QVERIFY(writeFile(tmp.filePath("Szafer.txt"), QString::fromUtf8("Władysław Szafer\n").toUtf8()));
        QVERIFY(writeFile(tmp.filePath("Szafer.jpg"), portrait));
        const QString out = tmp.filePath("Mens.dat");
        QVERIFY(pak::packRaw(out, { tmp.filePath("Szafer.txt"), tmp.filePath("Szafer.jpg") }, pak::RawTexts::To1250).isEmpty());
        TVfsPAK archive;
        QVERIFY(archive.Open(out, fmOpenRead).value());
        QCOMPARE(archive.Extract("Szafer.txt").value(), encodeCp1250(QString::fromUtf8("Władysław Szafer\n")).value());
        QCOMPARE(archive.Extract("Szafer.jpg").value(), portrait);

        QVERIFY(!pak::packRaw(tmp.filePath("x.dat"), { tmp.filePath("Szafer.txt"), tmp.filePath("Szafer.txt") }, pak::RawTexts::To1250).isEmpty());
        QVERIFY(!QFile::exists(tmp.filePath("x.dat")));

        // UTF-8 with one damaged byte is refused, not read as Windows-1250.
        QVERIFY(writeFile(tmp.filePath("Darwin.txt"),
                          QString::fromUtf8("Karol Darwin\nżółw słoniowy\n").toUtf8().replace("\xC5\x82o", "\xC5o")));
        const QStringList problems = pak::packRaw(tmp.filePath("y.dat"), { tmp.filePath("Darwin.txt") }, pak::RawTexts::To1250);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains(QString::fromUtf8("Darwin.txt, wiersz 2, bajt 10 (0xC5, po „żółw s”)")), qPrintable(problems[0]));
        QVERIFY(!QFile::exists(tmp.filePath("y.dat")));
    }

    // A set unpacked and packed again raw is the same set, byte for byte,
    // though its credits hold letters Windows-1250 has no place for.
    void extractThenRawPackGivesTheSameSet()
    {
        QTemporaryDir tmp;
        const QByteArray credits = QString::fromUtf8("Obrazek 1: José Peña, CC BY 4.0 → Wikimedia Commons\n").toUtf8();
        PakWriter w;
        (void)w.add("Teksty.txt", encodeCp1250(QString::fromUtf8("10000000000 ŻUBR - ssak\r\n")).value());
        (void)w.add("Im1.jpg", encodeJpeg(halves(QSize(384, 256), Qt::red, Qt::blue), 90));
        (void)w.add("Autorzy.txt", credits);
        const QByteArray original = w.build();
        QVERIFY(writeFile(tmp.filePath("a.dat"), original));
        QVERIFY(pak::extractSet(tmp.filePath("a.dat"), tmp.filePath("out")).isEmpty());
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(pak::run({ "pack-raw", tmp.filePath("b.dat"), tmp.filePath("out/Teksty.txt"), tmp.filePath("out/Im1.jpg"),
                            tmp.filePath("out/Autorzy.txt") }, outStream, errStream), 0);
        QFile b(tmp.filePath("b.dat"));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), original);
        // Asked to, it still converts texts, and says which can't be.
        QCOMPARE(pak::run({ "pack-raw", "--1250", tmp.filePath("c.dat"), tmp.filePath("out/Autorzy.txt") }, outStream,
                          errStream), 1);
        QVERIFY2(err.contains("Autorzy.txt, wiersz 1"), qPrintable(err));
    }

    void extractWritesMembersButNeverOutsideTheFolder()
    {
        QTemporaryDir tmp;
        PakWriter w;
        (void)w.add("Teksty.txt", "abc");
        (void)w.add("../uciekinier.txt", "escaped");
        (void)w.add("TEKSTY.TXT", "second of the name");
        QVERIFY(writeFile(tmp.filePath("a.dat"), w.build()));
        const QString dir = tmp.filePath("out/inner");
        const QStringList problems = pak::extractSet(tmp.filePath("a.dat"), dir);
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems[0].contains("../uciekinier.txt"));
        QVERIFY(!QFile::exists(tmp.filePath("out/uciekinier.txt")));
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList { "Teksty.txt" });
        QFile f(dir + "/Teksty.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("abc"));
    }

    // A full disk is said as such when raw packing and unpacking too, and
    // leaves no part-written file. The file size limit stands in for the
    // full disk: the system refuses the write past it as it does there.
    void fullDiskIsSaidInTeachersWords()
    {
        QTemporaryDir tmp;
        QByteArray big(64 * 1024, '\0');
        for (qsizetype i = 0; i < big.size(); ++i)
            big[i] = char(i * 7919 % 251);
        QVERIFY(writeFile(tmp.filePath("Duzy.bin"), big));
        PakWriter w;
        (void)w.add("Duzy.bin", big);
        QVERIFY(writeFile(tmp.filePath("a.dat"), w.build()));

        QStringList packed, extracted;
        {
            test::FileSizeLimit full(16 * 1024);
            QVERIFY(full.ok());
            packed = pak::packRaw(tmp.filePath("b.dat"), { tmp.filePath("Duzy.bin") });
            extracted = pak::extractSet(tmp.filePath("a.dat"), tmp.filePath("out"));
        }

        for (const QStringList& problems : { packed, extracted }) {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems[0].contains("brak miejsca na dysku"), qPrintable(problems[0]));
        }
        QVERIFY(!QFile::exists(tmp.filePath("b.dat")));
        QCOMPARE(QDir(tmp.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "a.dat", "Duzy.bin" }));
    }

    // A file of no bytes, or an archive of no files, is said to be what it
    // is by every command that reads a set, with exit status 1.
    void emptyFileIsNoSet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("listed"); // what list and extract say
        QTest::newRow("0 bytes") << QByteArray() << "plik jest pusty (0 bajtów)";
        QTest::newRow("no members") << PakWriter().build() << "archiwum jest puste";
    }
    void emptyFileIsNoSet()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, listed);
        QTemporaryDir tmp;
        const QString set = tmp.filePath("pusty.dat");
        QVERIFY(writeFile(set, bytes));
        for (const QStringList& args : { QStringList { "list", set }, QStringList { "extract", set, tmp.filePath("out") } }) {
            QString out, err;
            QTextStream outStream(&out), errStream(&err);
            QCOMPARE(pak::run(args, outStream, errStream), 1);
            QVERIFY2(err.contains(set + ": " + listed), qPrintable(err));
            QVERIFY(out.isEmpty());
        }
        QVERIFY(!QFileInfo::exists(tmp.filePath("out")));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(pak::run({ "verify", set }, outStream, errStream), 1);
        QVERIFY(!err.isEmpty());
    }

    // A teacher's file in the folder is kept unless she asks for it to be
    // replaced; then nothing at all is written.
    void extractKeepsFilesAlreadyThere()
    {
        QTemporaryDir tmp;
        PakWriter w;
        (void)w.add("Teksty.txt", "z zestawu");
        (void)w.add("Im1.jpg", "obraz");
        (void)w.add("Autorzy.txt", "autorzy");
        QVERIFY(writeFile(tmp.filePath("a.dat"), w.build()));
        const QString dir = tmp.filePath("moje");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(writeFile(dir + "/Teksty.txt", "opisy nauczycielki"));
        QVERIFY(writeFile(dir + "/autorzy.TXT", "jej autorzy"));
        QVERIFY(writeFile(dir + "/Notatki.txt", "notatki"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(pak::run({ "extract", tmp.filePath("a.dat"), dir }, outStream, errStream), 1);
        QVERIFY2(err.contains(dir + "/Teksty.txt: plik już jest w folderze"), qPrintable(err));
        QVERIFY2(err.contains(dir + "/autorzy.TXT: plik już jest w folderze"), qPrintable(err));
        QVERIFY2(err.contains("--nadpisz"), qPrintable(err));
        QCOMPARE(readFile(dir + "/Teksty.txt"), QByteArray("opisy nauczycielki"));
        QVERIFY(!QFileInfo::exists(dir + "/Im1.jpg"));

        QCOMPARE(pak::run({ "extract", "--nadpisz", tmp.filePath("a.dat"), dir }, outStream, errStream), 0);
        QCOMPARE(readFile(dir + "/Teksty.txt"), QByteArray("z zestawu"));
        QCOMPARE(readFile(dir + "/Im1.jpg"), QByteArray("obraz"));
        QCOMPARE(readFile(dir + "/Notatki.txt"), QByteArray("notatki"));
    }

    void wrongUseGivesExitCode2()
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(pak::run({}, outStream, errStream), 2);
        QCOMPARE(pak::run({ "create", "only-one-argument" }, outStream, errStream), 2);
        QVERIFY(err.contains("lumora-pak create"));
    }

    void helpListsEveryCommandOnStandardOutput()
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        QCOMPARE(pak::run({ "--help" }, outStream, errStream), 0);
        QVERIFY(err.isEmpty());
        QVERIFY(out.startsWith("Użycie:\n"));
        for (const char* command : { "create", "verify", "list", "extract", "extract --nadpisz", "pack-raw", "to1250", "--help" })
            QVERIFY2(out.contains(QStringLiteral("  lumora-pak %1 ").arg(QLatin1String(command))), command);
    }
};

QTEST_GUILESS_MAIN(TestPakTool)
#include "tst_paktool.moc"
