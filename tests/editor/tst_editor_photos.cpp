// SPDX-License-Identifier: GPL-3.0-or-later
// The editor on damaged, huge and vanishing photos and sets: what it takes,
// what it refuses and what it tells the teacher, offscreen.

#include "Checks.h"
#include "EditorWindow.h"
#include "PhotoImport.h"
#include "PhotoLoader.h"
#include "PicturePreparer.h"
#include "PictureStrip.h"
#include "SetDocument.h"
#include "RecoveryCopy.h"
#include "SetFile.h"
#include "WorkingViews.h"
#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "packing/PakWriter.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

using namespace lumora;
using namespace lumora::editor;

namespace {

QByteArray photoJpeg(QSize size, int hue = 120)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 200, 200));
    // Detail, so that the JPEG's data is long enough to be cut in half.
    for (int y = 0; y < size.height(); y += 7)
        for (int x = 0; x < size.width(); x += 5)
            image.setPixel(x, y, qRgb((x * 13) & 255, (y * 7) & 255, (x ^ y) & 255));
    return encodeJpeg(image, 85);
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

// The CRC a PNG chunk ends with.
quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A progressive JPEG, as some cameras and editors write them.
QByteArray progressiveJpeg()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    writer.write(image);
    return bytes;
}

// The JPEG with the size in its frame header changed: only the header says
// the photo is that large.
QByteArray withSize(QByteArray jpeg, quint16 width, quint16 height)
{
    for (int i = 2; i + 9 < jpeg.size();) {
        const uchar marker = uchar(jpeg[i + 1]);
        const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
        if (marker == 0xC0 || marker == 0xC2) {
            qToBigEndian(height, jpeg.data() + i + 5);
            qToBigEndian(width, jpeg.data() + i + 7);
            return jpeg;
        }
        i += 2 + length;
    }
    return {};
}

// Closes every message box that opens, keeping its text.
struct BoxCatcher {
    QStringList texts;
    QTimer timer;
    BoxCatcher()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.append(box->text() + u'\n' + box->detailedText());
                box->done(QMessageBox::Ok);
            }
        });
        timer.start();
    }
};

} // namespace

class TestEditorPhotos : public QObject {
    Q_OBJECT

private slots:
    void failedPhotoIsTriedOnceUntilTheFrameMoves();
    void photosTooBigAreRefusedByTheirHeader_data();
    void photosTooBigAreRefusedByTheirHeader();
    void damagedPictureOfASetIsNamedAndCanBeReplaced();
    void photosAppearAsReadAndCancelKeepsThem();
    void manyRefusedFilesFitOnTheScreen();
    void addedPhotosKeepOnlySmallPictures();
};

void TestEditorPhotos::failedPhotoIsTriedOnceUntilTheFrameMoves()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("znika.jpg"), photoJpeg(QSize(900, 600)));
    EditorWindow window;
    window.show();
    // The photo goes away as soon as it is in the set, before its picture
    // for the pupils is made.
    connect(window.document(), &QAbstractItemModel::rowsInserted, this, [&] { QFile::remove(path); });
    window.addPhotoFiles({ path });
    QTRY_COMPARE(window.document()->count(), 1);
    QTRY_COMPARE(window.statusBar()->currentMessage(), QStringLiteral("Dodano zdjęć: 1."));
    auto* problem = window.findChild<QLabel*>("previewProblem");
    QTRY_VERIFY(problem->isVisible());
    // The reason in Polish, never the system's English.
    QVERIFY2(problem->text().contains(QStringLiteral("nie ma takiego pliku")), qPrintable(problem->text()));
    QVERIFY2(!problem->text().contains(QStringLiteral("No such file")), qPrintable(problem->text()));

    // Left on screen, the photo is not tried again and again.
    auto* timer = window.findChild<QTimer*>("previewTimer");
    QSignalSpy tries(timer, &QTimer::timeout);
    QTest::qWait(1200);
    QCOMPARE(tries.count(), 0);

    // A new frame is a new try.
    QRect crop = window.document()->at(0).crop;
    crop.setSize(crop.size() / 2);
    window.document()->setCrop(0, crop);
    QTRY_VERIFY(tries.count() >= 1);
    QTRY_VERIFY(problem->isVisible());
    tries.clear();
    QTest::qWait(600);
    QCOMPARE(tries.count(), 0);

    // Asked to, it tries once more; with the photo back, the problem goes.
    QVERIFY(!writeFile(path, photoJpeg(QSize(900, 600))).isEmpty());
    QMetaObject::invokeMethod(problem, "linkActivated", Q_ARG(QString, QStringLiteral("retry")));
    QTRY_COMPARE(tries.count(), 1);
    QTRY_VERIFY(!window.document()->at(0).preparedJpeg.isEmpty());
    QVERIFY(!problem->isVisible());
}

void TestEditorPhotos::photosTooBigAreRefusedByTheirHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("says");
    // A PNG's size is in its first chunk; nothing past it is read.
    auto pngHeader = [](quint32 side, char depth, char colour) {
        QByteArray ihdr;
        QDataStream out(&ihdr, QIODevice::WriteOnly);
        out << side << side;
        ihdr.append(depth).append(colour).append(3, '\0');
        auto chunk = [](const QByteArray& type, const QByteArray& body) {
            QByteArray length(4, '\0'), crc(4, '\0');
            qToBigEndian(quint32(body.size()), length.data());
            qToBigEndian(pngCrc(type + body), crc.data());
            return length + type + body + crc;
        };
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray(16, '\0'))
            + chunk("IEND", {});
    };
    QTest::newRow("1-bit PNG 30000²") << pngHeader(30000, 1, 0) << "png"
                                      << "30000 × 30000 pikseli, a program przyjmuje zdjęcia najwyżej 8192 × 8192";
    QTest::newRow("RGB PNG 30000²") << pngHeader(30000, 8, 2) << "png" << "30000 × 30000";
    QTest::newRow("progressive JPEG 9000²") << withSize(progressiveJpeg(), 9000, 9000) << "jpg"
                                            << "9000 × 9000 pikseli, a program przyjmuje zdjęcia najwyżej 8192 × 8192";
    QTest::newRow("baseline JPEG 40000 wide") << withSize(photoJpeg(QSize(64, 48)), 40000, 100) << "jpg"
                                              << "40000 × 100 pikseli, a program przyjmuje zdjęcia najwyżej 32768 × 32768";
}

void TestEditorPhotos::photosTooBigAreRefusedByTheirHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(QString, says);
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("duze." + suffix), bytes);
    const LoadedPhoto photo = loadPhoto(path);
    QVERIFY2(photo.error.contains(says), qPrintable(photo.error));
    QVERIFY(photo.error.startsWith(QStringLiteral("duze.") + suffix));
}

void TestEditorPhotos::damagedPictureOfASetIsNamedAndCanBeReplaced()
{
    QTemporaryDir dir;
    QImage plain(384, 256, QImage::Format_RGB888);
    plain.fill(Qt::darkCyan);
    const QByteArray good = encodeJpeg(plain, 90);
    QImage detailed(384, 256, QImage::Format_RGB888);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 384; ++x)
            detailed.setPixel(x, y, qRgb((x * 13) & 255, (y * 7) & 255, (x ^ y) & 255));
    const QByteArray cut = encodeJpeg(detailed, 90);
    PakWriter pak;
    QVERIFY(pak.add("Teksty.txt", encodeCp1250(QStringLiteral("00000100000 LIS - ssak\r\n00000100000 KOALA - torbacz\r\n"
                                                              "00000100000 PUSZCZYK - sowa\r\n")).value()));
    QVERIFY(pak.add("Im1.jpg", "to nie jest obraz"));
    QVERIFY(pak.add("Im2.jpg", cut.left(cut.size() / 2)));
    QVERIFY(pak.add("Im3.jpg", good));
    const QString setPath = dir.filePath("zoo.dat");
    QVERIFY(pak.writeTo(setPath));

    // Opening names both: the unreadable one by its number in the file, the
    // damaged one as the strip shows it.
    auto opened = readSetFile(setPath);
    QVERIFY(opened);
    QCOMPARE(opened->pictures.size(), 2);
    const QString problems = opened->problems.join(u'\n');
    QVERIFY2(problems.contains(QStringLiteral("nr 1 „LIS”")), qPrintable(problems));
    QVERIFY2(problems.contains(QStringLiteral("Obrazek 1. KOALA jest uszkodzony (plik jest ucięty")), qPrintable(problems));
    QVERIFY2(!problems.contains(QStringLiteral("Corrupt")) && !problems.contains(QStringLiteral("premature")),
             qPrintable(problems));

    SetDocument doc;
    loadIntoDocument(doc, std::move(*opened), setPath);
    QVERIFY(hasErrors(pictureChecks(doc.at(0))));
    // Saving says which picture, as the strip shows it, and keeps the file.
    QString error;
    QVERIFY(!saveSetFile(doc, setPath, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Obrazek 1. KOALA: obraz jest uszkodzony")), qPrintable(error));

    // Another photo under the picture: its texts stay, and the set saves.
    const QString photo = writeFile(dir.filePath("koala.jpg"), photoJpeg(QSize(600, 400)));
    const LoadedPhoto loaded = loadPhoto(photo);
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    doc.replacePhoto(0, entryFromPhoto(loaded));
    QCOMPARE(doc.at(0).name, QStringLiteral("KOALA"));
    QVERIFY(!hasErrors(pictureChecks(doc.at(0))));
    prepareAllNow(doc);
    QVERIFY2(saveSetFile(doc, setPath, &error), qPrintable(error));
    auto again = readSetFile(setPath);
    QVERIFY(again);
    QVERIFY2(again->problems.isEmpty(), qPrintable(again->problems.join(u'\n')));
    QCOMPARE(again->pictures.size(), 2);
    QCOMPARE(again->pictures[0].name, QStringLiteral("KOALA"));
    // The replacement is one undo step, and undone brings the damage back.
    doc.undoStack()->undo();
    QVERIFY(!doc.at(0).damage.isEmpty());
    // The recovery copy keeps the damage, so that a recovered set is not
    // saved with the damaged picture as if it were sound.
    RecoveryCopy copy(&doc, dir.filePath("odzysk"));
    copy.update();
    auto recovered = RecoveryCopy::read(copy.filePath());
    QVERIFY(recovered);
    QCOMPARE(recovered->set.pictures.value(0).damage, doc.at(0).damage);
}

void TestEditorPhotos::photosAppearAsReadAndCancelKeepsThem()
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 2; ++i)
        paths.append(writeFile(dir.filePath(QStringLiteral("a%1.jpg").arg(i)), photoJpeg(QSize(640, 480), i * 50)));
    // A pipe is read only when something writes into it: the photo read
    // after these two waits until the test lets it go.
    const QString pipe = dir.filePath("b-czeka.jpg");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    paths.append(pipe);
    for (int i = 0; i < 4; ++i)
        paths.append(writeFile(dir.filePath(QStringLiteral("c%1.jpg").arg(i)), photoJpeg(QSize(640, 480), 200 + i * 30)));

    BoxCatcher boxes;
    EditorWindow window;
    window.show();
    auto* import = window.findChild<PhotoImport*>();
    window.addPhotoFiles(paths);
    // The photos read so far are there, in order, while the rest is read.
    QTRY_COMPARE(window.document()->count(), 2);
    QVERIFY(import->isRunning());
    QCOMPARE(window.document()->at(0).sourcePath, paths[0]);
    QCOMPARE(window.document()->at(1).sourcePath, paths[1]);

    // "Anuluj" stops the reading and keeps what was read.
    window.findChild<QPushButton*>("cancel")->click();
    // The photo being read when "Anuluj" was pressed is let go (a pipe can
    // be opened for writing only while a reader waits on it).
    for (int i = 0; i < 500 && import->isRunning(); ++i) {
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            (void)!::write(fd, "nie zdjecie", 11);
            ::close(fd);
        }
        QTest::qWait(20);
    }
    QTRY_VERIFY(!import->isRunning());
    QTRY_VERIFY(window.action("add")->isEnabled());
    QVERIFY(window.document()->count() >= 2);
    for (int i = 0; i < window.document()->count(); ++i)
        QVERIFY(window.document()->at(i).sourcePath != pipe);
    // One addition, one undo step.
    window.action("undo")->trigger();
    QCOMPARE(window.document()->count(), 0);
}

void TestEditorPhotos::manyRefusedFilesFitOnTheScreen()
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 150; ++i)
        paths.append(writeFile(dir.filePath(QStringLiteral("notatka-numer-%1.txt").arg(i)), "x"));
    EditorWindow window;
    window.show();
    int height = 0;
    QString text, details;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        height = box->sizeHint().height();
        text = box->text();
        details = box->detailedText();
        box->done(QMessageBox::Ok);
    });
    window.addPhotoFiles(paths);
    QVERIFY2(height > 0 && height < 400, qPrintable(QString::number(height)));
    QVERIFY(text.contains(QStringLiteral("i 142 więcej")));
    for (const QString& p : paths)
        QVERIFY(details.contains(p));
}

void TestEditorPhotos::addedPhotosKeepOnlySmallPictures()
{
    // Photos larger than the working view, so that a view or the decoded
    // photo kept by mistake would show in the sizes below.
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths.append(writeFile(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), photoJpeg(QSize(2400, 1800), i * 40)));

    EditorWindow window;
    window.show();
    auto* import = window.findChild<PhotoImport*>();
    QSignalSpy finished(import, &PhotoImport::finished);
    window.addPhotoFiles(paths);
    QVERIFY(finished.wait(20000));
    SetDocument* doc = window.document();
    QCOMPARE(doc->count(), paths.size());
    // Each picture holds its overview and nothing read from the file.
    for (int i = 0; i < doc->count(); ++i) {
        const PictureEntry& e = doc->at(i);
        QCOMPARE(e.orientedSize, QSize(2400, 1800));
        QCOMPARE(e.overview.size(), QSize(kOverviewSide, kOverviewSide * 3 / 4));
        QVERIFY2(e.overview.sizeInBytes() <= qsizetype(kOverviewSide) * kOverviewSide * 4,
            qPrintable(QString::number(e.overview.sizeInBytes())));
        QVERIFY(e.memberJpeg.isEmpty());
        QVERIFY(e.preparedJpeg.isEmpty());
    }

    // Showing every picture in turn reads each one's working view; only the
    // last few shown stay read.
    auto* views = window.findChild<WorkingViews*>();
    QVERIFY(views);
    auto* strip = window.findChild<PictureStrip*>();
    for (int i = 0; i < doc->count(); ++i) {
        strip->showRow(i);
        QTRY_VERIFY_WITH_TIMEOUT(!views->cached(doc->at(i)).isNull(), 20000);
        QCOMPARE(views->cached(doc->at(i)).size(), QSize(kViewSide, kViewSide * 3 / 4));
    }
    int kept = 0;
    for (int i = 0; i < doc->count(); ++i)
        kept += views->cached(doc->at(i)).isNull() ? 0 : 1;
    QCOMPARE(kept, int(WorkingViews::kKept));
    for (int i = doc->count() - WorkingViews::kKept; i < doc->count(); ++i)
        QVERIFY(!views->cached(doc->at(i)).isNull());
}

QTEST_MAIN(TestEditorPhotos)
#include "tst_editor_photos.moc"
