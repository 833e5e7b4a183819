// SPDX-License-Identifier: GPL-3.0-or-later
// Writing set files safely and preparing many photos at once.

#include "PackingTestSupport.h"
#include "packing/PicturePrep.h"
#include "packing/SetPacker.h"

#include "data/CaptionLine.h"
#include "data/Cp1250.h"
#include "data/TextLines.h"
#include "data/VfsPak.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::packing;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QColor colourOf(int n)
{
    return QColor::fromHsv((n * 53) % 360, 255, 220);
}

QByteArray setPicture(int n)
{
    QImage img(kSetPictureSize, QImage::Format_RGB888);
    img.fill(colourOf(n));
    return encodeJpeg(img, 90);
}

const QStringList kCaptions { u"00000100000 ŻUBR - największy ssak Europy"_s,
                              u"10000000000 LIS-FENEK - lis pustynny - z wielkimi uszami"_s };

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestSetPacker : public QObject {
    Q_OBJECT

private slots:
    // Written, then read back by the program's own archive reader and
    // caption rules: the same captions, the same pictures byte for byte,
    // the extra files kept; and nothing else left in the folder.
    void setIsReadBackByTheProgramsReader()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(u"Zwierzęta.dat"_s);
        const QList<QByteArray> pictures { setPicture(1), setPicture(2) };
        const QByteArray credits = u"Zdjęcia: Łucja Źdźbło, CC BY 4.0\r\n"_s.toUtf8();
        QString error;
        QVERIFY2(writeSetFile(path, kCaptions, pictures, { { u"Autorzy.txt"_s, credits } }, &error), qPrintable(error));

        TVfsPAK pak;
        QVERIFY(pak.Open(path, fmOpenRead).value());
        QCOMPARE(pak.Names(), (QStringList { u"Teksty.txt"_s, u"Im1.jpg"_s, u"Im2.jpg"_s, u"Autorzy.txt"_s }));
        const QByteArray texts = pak.Extract(u"Teksty.txt"_s).value();
        QVERIFY(texts.contains("\r\n"));
        const QStringList lines = linesFromCp1250(texts);
        QCOMPARE(lines, kCaptions);
        QCOMPARE(splitCaptionLine(lines[1]).name, u"LIS-FENEK"_s);
        QCOMPARE(pak.Extract(u"Im1.jpg"_s).value(), pictures[0]);
        QCOMPARE(pak.Extract(u"Im2.jpg"_s).value(), pictures[1]);
        QCOMPARE(pak.Extract(u"Autorzy.txt"_s).value(), credits);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"Zwierzęta.dat"_s });

        QStringList problems, warnings;
        QVERIFY(verifySetFile(path, &problems, &warnings));
        QVERIFY(problems.isEmpty());
        QCOMPARE(warnings.size(), 1); // two pictures: fewer than the draw wants
    }

    // Whatever stops a write, the set that was there stays as it was and no
    // temporary file is left behind.
    void oldFileIsIntactWhenWritingFails_data()
    {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<QByteArray>>("pictures");
        QTest::addColumn<QString>("says");
        const QList<QByteArray> two { setPicture(1), setPicture(2) };
        QImage small(100, 50, QImage::Format_RGB888);
        small.fill(Qt::red);
        QTest::newRow("picture of the wrong size") << kCaptions << QList<QByteArray> { two[0], encodeJpeg(small, 90) }
                                                   << u"Im2.jpg: ma 100 × 50"_s;
        QTest::newRow("damaged picture") << kCaptions << QList<QByteArray> { two[0], two[1].left(300) } << u"Im2.jpg"_s;
        QTest::newRow("caption not in Windows-1250") << QStringList { kCaptions[0], u"00000100000 KOT - a → b"_s }
                                                     << two << u"wiersz 2"_s;
        QTest::newRow("caption the activities can't split") << QStringList { kCaptions[0], u"0000 KOT"_s } << two
                                                            << u"wiersz 2"_s;
        QTest::newRow("a picture short") << kCaptions << QList<QByteArray> { two[0] } << u"2 podpisy, a 1 obrazek"_s;
    }
    void oldFileIsIntactWhenWritingFails()
    {
        QFETCH(QStringList, captions);
        QFETCH(QList<QByteArray>, pictures);
        QFETCH(QString, says);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(u"las.dat"_s);
        QVERIFY(write(path, "the old set"));
        QString error;
        QVERIFY(!writeSetFile(path, captions, pictures, {}, &error));
        QVERIFY2(error.contains(says), qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("the old set"));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList { u"las.dat"_s });
    }

    void folderThatCannotBeWritten()
    {
        QTemporaryDir tmp;
        QString error;
        QVERIFY(!writeSetFile(tmp.filePath(u"nie-ma/las.dat"_s), kCaptions, { setPicture(1), setPicture(2) }, {}, &error));
        QVERIFY2(error.contains(u"nie-ma"_s), qPrintable(error));
    }

    // A full disk is named as such, not as a general access error. The
    // process's file size limit makes the system refuse the write the way a
    // full disk does (EFBIG instead of ENOSPC; both are "no room").
    void fullDiskIsSaidInTeachersWords()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(u"las.dat"_s);
        QImage noise(kSetPictureSize, QImage::Format_RGB888);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (x ^ y * 3) & 255));
        const QList<QByteArray> pictures { encodeJpeg(noise, 95), encodeJpeg(noise.mirrored(), 95) };
        QString error;
        bool written = true;
        {
            test::FileSizeLimit full(16 * 1024);
            QVERIFY(full.ok());
            written = writeSetFile(path, kCaptions, pictures, {}, &error);
        }
        QVERIFY(!written);
        QVERIFY2(error.contains(u"brak miejsca na dysku"_s), qPrintable(error));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A save removes what killed saves left in its folder, and nothing else:
    // not a save still running (process 1 is always there), not the files
    // of people, nor other folders' leftovers.
    void staleTemporariesGoAtTheNextSave()
    {
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkdir(u"inny"_s));
        const QStringList stale { u".las.dat.lumora-zapis-2147483646-a1B2c3.tmp"_s,
                                  u".ptaki.dat.lumora-zapis-999999999-zzzzzz.tmp"_s };
        const QStringList kept { u".las.dat.lumora-zapis-1-a1B2c3.tmp"_s, u".las.dat.a1B2c3.tmp"_s,
                                 u"las.dat.lumora-zapis-999999999-a1B2c3.tmp"_s, u"Lumo.ini.backup"_s,
                                 u".las.dat.lumora-zapis-999999999-a1B2c3.tmp.txt"_s, u"notatki.tmp"_s };
        for (const QString& name : stale + kept)
            QVERIFY(write(tmp.filePath(name), "x"));
        QVERIFY(write(tmp.filePath(u"inny/"_s + stale[0]), "x"));
        QString error;
        QVERIFY2(writeSetFile(tmp.filePath(u"las.dat"_s), kCaptions, { setPicture(1), setPicture(2) }, {}, &error),
                 qPrintable(error));
        QStringList expected = kept;
        expected.append(u"las.dat"_s);
        expected.sort();
        QStringList left = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, expected);
        QVERIFY(QFile::exists(tmp.filePath(u"inny/"_s + stale[0])));
    }

    // A replaced set keeps the permissions the old file had.
    void replacingKeepsPermissions()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(u"las.dat"_s);
        QVERIFY(write(path, "old"));
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
            | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(path, permissions));
        QString error;
        QVERIFY2(writeSetFile(path, kCaptions, { setPicture(1), setPicture(2) }, {}, &error), qPrintable(error));
        const auto modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(path) & modeBits, permissions);
        QVERIFY(readAll(path).startsWith("PACK"));
    }

    // The batch works off the calling thread, reports its progress and
    // gives the results in the order of the jobs.
    void batchPreparesEveryPictureInOrder()
    {
        QTemporaryDir tmp;
        QList<PictureJob> jobs;
        for (int n = 1; n <= 6; ++n) {
            QImage img(900, 600, QImage::Format_RGB888);
            img.fill(colourOf(n));
            const QString path = tmp.filePath(QStringLiteral("%1.jpg").arg(n));
            QVERIFY(write(path, encodeJpeg(img, 90)));
            jobs.append({ path, {}, {} });
        }
        jobs.append({ tmp.filePath(u"nie-ma.jpg"_s), {}, {} });
        jobs.append({ {}, encoded(quarters(QSize(600, 400)), "PNG"), QRect(0, 0, 300, 200) });

        PictureBatch batch;
        QSignalSpy progress(&batch, &PictureBatch::progress);
        QSignalSpy finished(&batch, &PictureBatch::finished);
        batch.start(jobs);
        QVERIFY(batch.isRunning() || !finished.isEmpty());
        QVERIFY(finished.wait(20000));
        QVERIFY(!batch.isRunning());
        QVERIFY(!batch.wasCancelled());
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), (QList<QVariant> { 8, 8 }));

        const QList<PreparedPicture> results = batch.results();
        QCOMPARE(results.size(), 8);
        for (int n = 1; n <= 6; ++n) {
            QVERIFY2(results[n - 1].error.isEmpty(), qPrintable(results[n - 1].error));
            const QImage picture = decodeJpeg(results[n - 1].jpeg).value();
            QCOMPARE(picture.size(), kSetPictureSize);
            QVERIFY(near(picture.pixelColor(192, 128), colourOf(n), 12));
        }
        QVERIFY(results[6].jpeg.isEmpty());
        QVERIFY2(results[6].error.startsWith(u"nie-ma.jpg: "_s), qPrintable(results[6].error));
        const QImage cropped = decodeJpeg(results[7].jpeg).value(); // the top left quarter only
        QVERIFY(near(cropped.pixelColor(20, 20), Qt::red));
        QVERIFY(near(cropped.pixelColor(360, 240), Qt::red));
    }

    // Cancelled, the batch drops the jobs not yet begun and still says it
    // has finished; what was done is kept.
    void batchCanBeCancelled()
    {
        QImage img(2400, 1600, QImage::Format_RGB888);
        img.fill(Qt::darkGreen);
        const QByteArray photo = encodeJpeg(img, 90);
        QList<PictureJob> jobs;
        for (int i = 0; i < 200; ++i)
            jobs.append({ {}, photo, {} });
        PictureBatch batch;
        QSignalSpy finished(&batch, &PictureBatch::finished);
        batch.start(jobs);
        batch.cancel();
        QVERIFY(finished.wait(20000));
        QVERIFY(batch.wasCancelled());
        const QList<PreparedPicture> results = batch.results();
        QCOMPARE(results.size(), 200);
        int done = 0;
        for (const PreparedPicture& r : results) {
            if (r.jpeg.isEmpty())
                QCOMPARE(r.error, u"anulowano"_s);
            else
                ++done;
        }
        QVERIFY2(done < 200, qPrintable(QString::number(done)));
    }

    void prepareAllKeepsTheOrderOnTheCommandLine()
    {
        QList<PictureJob> jobs;
        for (int n = 1; n <= 5; ++n) {
            QImage img(600, 400, QImage::Format_RGB888);
            img.fill(colourOf(n));
            jobs.append({ {}, encodeJpeg(img, 90), {} });
        }
        const QList<PreparedPicture> results = prepareAll(jobs);
        QCOMPARE(results.size(), 5);
        for (int n = 1; n <= 5; ++n)
            QVERIFY(near(decodeJpeg(results[n - 1].jpeg)->pixelColor(100, 100), colourOf(n), 12));
    }
};

QTEST_GUILESS_MAIN(TestSetPacker)
#include "tst_set_packer.moc"
