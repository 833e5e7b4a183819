// SPDX-License-Identifier: GPL-3.0-or-later
// The set editor's document without a window: opening, editing and saving
// sets, the checks, undo and redo, the frame arithmetic and where sets go.

#include "Checks.h"
#include "packing/CreditsText.h"
#include "CropFrame.h"
#include "PhotoLoader.h"
#include "PicturePreparer.h"
#include "ProgramFolder.h"
#include "RecoveryCopy.h"
#include "SetDocument.h"
#include "SetFile.h"
#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "packing/PakWriter.h"
#include "data/TextLines.h"
#include "data/VfsPak.h"
#include "packing/PicturePrep.h"
#include "packing/SetPacker.h"

#include <QBuffer>
#include <QDataStream>
#include <QLockFile>
#include <QProcess>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;

namespace {

QImage halves(QSize size, QColor left, QColor right)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(right);
    QPainter(&img).fillRect(0, 0, size.width() / 2, size.height(), left);
    return img;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QStringList kLines { QStringLiteral("10000000000 LIS - rudy ssak drapieżny"),
    QStringLiteral("01000000001 ŻUBR - największy ssak Europy"), QStringLiteral("00100000000 ŁOŚ - jeleniowaty z łopatami") };

const QByteArray kNotes = QByteArray("Notatki nauczyciela\x00\xff binarne", 30);

// A set as the packer makes it: captions in Windows-1250, three pictures,
// credits for two of them and a file of the teacher's own.
QString makeSet(const QString& dir, QList<QByteArray>* pictures = nullptr)
{
    PakWriter pak;
    QByteArray captions;
    for (const QString& line : kLines)
        captions += *encodeCp1250(line) + "\r\n";
    (void)pak.add("Teksty.txt", captions);
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue };
    for (int i = 0; i < 3; ++i) {
        const QByteArray jpeg = encodeJpeg(halves(QSize(384, 256), colours[i], Qt::white), 85);
        if (pictures)
            pictures->append(jpeg);
        (void)pak.add(QStringLiteral("Im%1.jpg").arg(i + 1), jpeg);
    }
    (void)pak.add("Autorzy.txt", QStringLiteral("Autorzy zdjęć zestawu „Las”\n\nZdjęcie 1 (Im1.jpg, LIS)\n  autor: Łucja Źdźbło\n"
                                                "  licencja: CC BY 4.0\n  oryginał: https://example.org/lis\n\n"
                                                "Zdjęcie 3 (Im3.jpg, ŁOŚ)\n  autor: Лев\n")
                                     .toUtf8());
    (void)pak.add("Notatki.bin", kNotes);
    const QString path = dir + "/Las.dat";
    if (!pak.writeTo(path))
        return {};
    return path;
}

struct Member {
    QString name;
    QByteArray bytes;
};

QList<Member> members(const QString& path)
{
    TVfsPAK pak;
    auto opened = pak.Open(path, fmOpenRead);
    QList<Member> list;
    if (!opened || !*opened)
        return list;
    for (int i = 0; i < pak.Names().size(); ++i)
        list.append({ pak.Names()[i], pak.ExtractAt(i).value() });
    return list;
}

QByteArray member(const QString& path, const QString& name)
{
    for (const Member& m : members(path))
        if (m.name == name)
            return m.bytes;
    return {};
}

// Everything an edit can change, to compare a document before and after.
QStringList state(const SetDocument& doc)
{
    QStringList s;
    for (const PictureEntry& e : doc.pictures())
        s.append(QStringLiteral("%1|%2|%3|%4|%5,%6,%7,%8|%9")
                     .arg(e.sourcePath, e.regionCode(), e.name, e.description)
                     .arg(e.crop.x())
                     .arg(e.crop.y())
                     .arg(e.crop.width())
                     .arg(e.crop.height())
                     .arg(e.credit.author + e.credit.licence + e.credit.source));
    return s;
}

PictureEntry photoEntry(const QString& path)
{
    const LoadedPhoto p = loadPhoto(path);
    return entryFromPhoto(p);
}

// A JPEG whose EXIF says "turn 90° clockwise to view" (orientation 6).
QByteArray jpegWithOrientation6(const QImage& image)
{
    const QByteArray plain = encodeJpeg(image, 90);
    QByteArray tiff("II*\x00\x08\x00\x00\x00", 8);
    tiff += QByteArray("\x01\x00", 2);                                 // one entry
    tiff += QByteArray("\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00", 12); // Orientation = 6
    tiff += QByteArray(4, '\0');                                      // no next IFD
    const QByteArray body = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray app1("\xff\xe1", 2);
    app1 += char((body.size() + 2) >> 8);
    app1 += char((body.size() + 2) & 0xff);
    return plain.left(2) + app1 + body + plain.mid(2);
}

} // namespace

class TestEditorModel : public QObject {
    Q_OBJECT

private slots:
    void openReadsCaptionsPicturesAndCredits();
    void savedWithoutEditsIsTheSameSet();
    void editedSetRoundTrips();
    void unpreparedPictureIsRefusedNotPrepared();
    void refusesFilesThatAreNoSet_data();
    void refusesFilesThatAreNoSet();
    void pictureChecks_data();
    void pictureChecks();
    void setChecksCountPictures();
    void everyEditUndoesAndRedoes_data();
    void everyEditUndoesAndRedoes();
    void typingMergesIntoOneStep();
    void undoFindsPictureAfterReorder();
    void modifiedFollowsTheUndoStack();
    void framesStay32AndInside_data();
    void framesStay32AndInside();
    void exifOrientationIsHonoured();
    void programDataFolder_data();
    void programDataFolder();
    void unfinishedSetRoundTrips();
    void recoveryCopyKeepsUnsavedWork();
    void recoveryCopyFollowsQuestionEdits();
    void locksOfGoneEditorsAreRemoved();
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

void TestEditorModel::openReadsCaptionsPicturesAndCredits()
{
    QTemporaryDir dir;
    QList<QByteArray> jpegs;
    const QString path = makeSet(dir.path(), &jpegs);
    auto opened = readSetFile(path);
    QVERIFY2(opened, qPrintable(opened ? QString() : opened.error().message));
    QCOMPARE(opened->pictures.size(), 3);
    const PictureEntry& zubr = opened->pictures[1];
    QCOMPARE(zubr.name, QStringLiteral("ŻUBR"));
    QCOMPARE(zubr.description, QStringLiteral("największy ssak Europy"));
    QCOMPARE(zubr.regionCode(), QStringLiteral("01000000001"));
    QCOMPARE(zubr.memberJpeg, jpegs[1]);
    QVERIFY(zubr.untouched());
    QCOMPARE(opened->pictures[0].credit, (Credit { QStringLiteral("Łucja Źdźbło"), "CC BY 4.0", "https://example.org/lis" }));
    QCOMPARE(opened->pictures[2].credit.author, QStringLiteral("Лев"));
    QVERIFY(opened->pictures[1].credit.isEmpty());
    QCOMPARE(opened->creditsPreamble, QStringLiteral("Autorzy zdjęć zestawu „Las”"));
    QCOMPARE(opened->extraFiles.size(), 1);
    QCOMPARE(opened->extraFiles[0].first, QStringLiteral("Notatki.bin"));
    QCOMPARE(opened->extraFiles[0].second, kNotes);
}

void TestEditorModel::savedWithoutEditsIsTheSameSet()
{
    QTemporaryDir dir;
    const QString path = makeSet(dir.path());
    SetDocument doc;
    loadIntoDocument(doc, readSetFile(path).value(), path);
    const QString copy = dir.path() + "/Kopia.dat";
    QString error;
    QVERIFY2(saveSetFile(doc, copy, &error), qPrintable(error));
    QCOMPARE(doc.filePath(), copy);
    QVERIFY(!doc.isModified());

    QCOMPARE(linesFromCp1250(member(copy, "Teksty.txt")), kLines);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(member(copy, QStringLiteral("Im%1.jpg").arg(n)), member(path, QStringLiteral("Im%1.jpg").arg(n)));
    QCOMPARE(member(copy, "Notatki.bin"), kNotes);
    // The credits read back the same, though the file is written anew.
    SetDocument again;
    loadIntoDocument(again, readSetFile(copy).value(), copy);
    QCOMPARE(state(again), state(doc));
    QCOMPARE(again.creditsPreamble, doc.creditsPreamble);
}

void TestEditorModel::editedSetRoundTrips()
{
    QTemporaryDir dir;
    const QString path = makeSet(dir.path());
    const QString photoPath = dir.path() + "/sarna.png";
    QVERIFY(writeFile(photoPath, png(halves(QSize(900, 900), Qt::yellow, Qt::black))));
    SetDocument doc;
    loadIntoDocument(doc, readSetFile(path).value(), path);

    doc.setText(1, TextField::Name, QStringLiteral("żubr europejski"));
    doc.setCrop(2, QRect(0, 0, 192, 128));
    doc.addPictures({ photoEntry(photoPath) }, 1);
    doc.setText(1, TextField::Name, QStringLiteral("SARNA"));
    doc.setText(1, TextField::Description, QStringLiteral("mały jeleniowaty"));
    doc.setRegion(1, 6, true);
    doc.setText(1, TextField::Author, QStringLiteral("Jan Kowalski"));
    doc.removePictures({ 0 });
    doc.movePicture(2, 0);
    // Now: ŁOŚ (new frame), SARNA (photo), ŻUBR EUROPEJSKI (untouched picture).
    QCOMPARE(doc.count(), 3);

    prepareAllNow(doc);
    QString error;
    QVERIFY2(saveSetFile(doc, path, &error), qPrintable(error));
    SetDocument again;
    loadIntoDocument(again, readSetFile(path).value(), path);
    QCOMPARE(linesFromCp1250(member(path, "Teksty.txt")),
        (QStringList { QStringLiteral("00100000000 ŁOŚ - jeleniowaty z łopatami"),
            QStringLiteral("00000100000 SARNA - mały jeleniowaty"),
            QStringLiteral("01000000001 ŻUBR EUROPEJSKI - największy ssak Europy") }));
    QCOMPARE(again.at(0).credit.author, QStringLiteral("Лев"));
    QCOMPARE(again.at(1).credit.author, QStringLiteral("Jan Kowalski"));
    QCOMPARE(member(path, "Notatki.bin"), kNotes);
    // Only the picture whose frame did not move keeps its bytes.
    QCOMPARE(again.at(2).memberJpeg, doc.at(2).memberJpeg);
    QVERIFY(again.at(0).memberJpeg != doc.at(0).memberJpeg);
    for (int i = 0; i < 3; ++i) {
        auto image = decodeJpeg(again.at(i).memberJpeg);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(384, 256));
    }
    // The new frame took the top-left quarter of the blue-and-white picture:
    // blue only.
    const QImage los = decodeJpeg(again.at(0).memberJpeg).value();
    QVERIFY(qBlue(los.pixel(370, 128)) > 200 && qRed(los.pixel(370, 128)) < 60);
}

void TestEditorModel::unpreparedPictureIsRefusedNotPrepared()
{
    QTemporaryDir dir;
    const QString path = makeSet(dir.path());
    const QString photoPath = dir.path() + "/sarna.png";
    QVERIFY(writeFile(photoPath, png(halves(QSize(900, 600), Qt::yellow, Qt::black))));
    SetDocument doc;
    loadIntoDocument(doc, readSetFile(path).value(), path);
    doc.addPictures({ photoEntry(photoPath) });
    doc.setText(3, TextField::Name, QStringLiteral("SARNA"));
    doc.setCrop(0, QRect(0, 0, 192, 128));
    const QByteArray before = member(path, "Teksty.txt");

    // Neither the new photo nor the new frame is made here: the set is
    // refused, naming the first picture, and its file stays as it was.
    auto refused = assembleSet(doc, QStringLiteral("Las"));
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.startsWith(QStringLiteral("Obrazek 1. LIS: obrazek dla uczniów nie jest jeszcze przygotowany")),
        qPrintable(refused.error().message));
    QString error;
    QVERIFY(!saveSetFile(doc, path, &error));
    QCOMPARE(member(path, "Teksty.txt"), before);

    // Once prepared, the pictures come from the document alone: the photo
    // is not read again.
    QVERIFY(prepareAllNow(doc).isEmpty());
    QVERIFY(QFile::remove(photoPath));
    auto contents = assembleSet(doc, QStringLiteral("Las"));
    QVERIFY2(contents, qPrintable(contents ? QString() : contents.error().message));
    QCOMPARE(contents->pictureJpegs.size(), 4);
    QCOMPARE(contents->pictureJpegs[0], doc.at(0).preparedJpeg);
    QCOMPARE(contents->pictureJpegs[3], doc.at(3).preparedJpeg);
    QCOMPARE(decodeJpeg(contents->pictureJpegs[3]).value().size(), QSize(384, 256));
}

void TestEditorModel::refusesFilesThatAreNoSet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not an archive") << QByteArray("GIF89a and more");
    PakWriter noCaptions;
    (void)noCaptions.add("Im1.jpg", encodeJpeg(halves(QSize(384, 256), Qt::red, Qt::red), 80));
    QTest::newRow("no captions") << noCaptions.build();
    QTest::newRow("cut short") << PakWriter().build().left(8);
}

void TestEditorModel::refusesFilesThatAreNoSet()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path() + "/x.dat", bytes));
    auto opened = readSetFile(dir.path() + "/x.dat");
    QVERIFY(!opened);
    QVERIFY(!opened.error().message.isEmpty());
}

void TestEditorModel::pictureChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("cropWidth");
    QTest::addColumn<QString>("expected"); // "E" per error, "W" per warning

    const QString fine = QStringLiteral("ssak");
    QTest::newRow("ready") << "LIS" << fine << "10000000000" << 600 << "";
    QTest::newRow("empty name") << "  " << fine << "10000000000" << 600 << "E";
    QTest::newRow("name with a dash") << "LIS - RUDY" << fine << "10000000000" << 600 << "E";
    QTest::newRow("outside Windows-1250") << "LIS" << QStringLiteral("żyje w Ωmedze") << "10000000000" << 600 << "E";
    QTest::newRow("description too long") << "LIS" << QString(320, u'a') << "10000000000" << 600 << "W";
    QTest::newRow("no region") << "LIS" << fine << "00000000000" << 600 << "W";
    QTest::newRow("frame too small") << "LIS" << fine << "10000000000" << 300 << "W";
}

void TestEditorModel::pictureChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, code);
    QFETCH(int, cropWidth);
    QFETCH(QString, expected);
    PictureEntry e;
    e.name = name;
    e.description = description;
    e.setRegionCode(code);
    e.orientedSize = QSize(1200, 800);
    e.crop = QRect(0, 0, cropWidth, frameHeight(cropWidth));
    QString got;
    for (const Check& c : editor::pictureChecks(e))
        got += c.level == Check::Error ? u'E' : u'W';
    QCOMPARE(got, expected);
    QCOMPARE(hasErrors(editor::pictureChecks(e)), expected.contains(u'E'));
}

void TestEditorModel::setChecksCountPictures()
{
    SetDocument doc;
    QVERIFY(hasErrors(setChecks(doc)));
    QList<PictureEntry> many(16);
    doc.addPictures(many);
    QCOMPARE(setChecks(doc).size(), 1);
    QCOMPARE(setChecks(doc).first().level, Check::Warning);
    doc.addPictures({ PictureEntry() });
    QVERIFY(setChecks(doc).isEmpty());
}

void TestEditorModel::everyEditUndoesAndRedoes_data()
{
    QTest::addColumn<int>("edit");
    const char* names[] = { "add", "remove two", "move", "name", "description", "region", "frame", "credit" };
    for (int i = 0; i < 8; ++i)
        QTest::newRow(names[i]) << i;
}

void TestEditorModel::everyEditUndoesAndRedoes()
{
    QFETCH(int, edit);
    QTemporaryDir dir;
    const QString path = makeSet(dir.path());
    SetDocument doc;
    loadIntoDocument(doc, readSetFile(path).value(), path);
    const QStringList before = state(doc);
    switch (edit) {
    case 0: {
        PictureEntry e;
        e.sourcePath = "/x/nowe.jpg";
        doc.addPictures({ e }, 1);
        break;
    }
    case 1:
        doc.removePictures({ 2, 0 });
        break;
    case 2:
        doc.movePicture(0, 2);
        break;
    case 3:
        doc.setText(0, TextField::Name, "lis rudy");
        break;
    case 4:
        doc.setText(0, TextField::Description, "inny opis");
        break;
    case 5:
        doc.setRegion(2, 11, true);
        break;
    case 6:
        doc.setCrop(1, QRect(10, 10, 300, 200));
        break;
    case 7:
        doc.setText(1, TextField::Licence, "CC0 1.0");
        break;
    }
    const QStringList after = state(doc);
    QVERIFY(after != before);
    QCOMPARE(doc.undoStack()->count(), 1);
    doc.undoStack()->undo();
    QCOMPARE(state(doc), before);
    doc.undoStack()->redo();
    QCOMPARE(state(doc), after);
}

void TestEditorModel::typingMergesIntoOneStep()
{
    SetDocument doc;
    doc.reset({ PictureEntry(), PictureEntry() }, {});
    for (const char* typed : { "ż", "żu", "żub", "żubr" })
        doc.setText(0, TextField::Name, QString::fromUtf8(typed));
    QCOMPARE(doc.at(0).name, QStringLiteral("ŻUBR"));
    doc.setText(1, TextField::Name, "lis");
    QCOMPARE(doc.undoStack()->count(), 2);
    doc.undoStack()->undo();
    doc.undoStack()->undo();
    QCOMPARE(doc.at(0).name, QString());
    // Keyboard nudges of the frame are one step; a mouse drag is its own.
    doc.reset({ PictureEntry() }, {});
    doc.setCrop(0, QRect(0, 0, 30, 20));
    doc.setCrop(0, QRect(1, 0, 30, 20), true);
    doc.setCrop(0, QRect(2, 0, 30, 20), true);
    QCOMPARE(doc.undoStack()->count(), 2);
    doc.undoStack()->undo();
    QCOMPARE(doc.at(0).crop, QRect(0, 0, 30, 20));
}

void TestEditorModel::undoFindsPictureAfterReorder()
{
    SetDocument doc;
    doc.reset({ PictureEntry(), PictureEntry(), PictureEntry() }, {});
    doc.setText(0, TextField::Name, "PIERWSZY");
    doc.movePicture(0, 2);
    doc.setText(0, TextField::Name, "DRUGI");
    doc.undoStack()->setIndex(0);
    for (const PictureEntry& e : doc.pictures())
        QCOMPARE(e.name, QString());
    // Redone in order, each name lands on the picture it was typed into,
    // whatever row that picture has by then.
    doc.undoStack()->setIndex(3);
    QCOMPARE(doc.at(0).name, QStringLiteral("DRUGI"));
    QCOMPARE(doc.at(1).name, QString());
    QCOMPARE(doc.at(2).name, QStringLiteral("PIERWSZY"));
    doc.undoStack()->setIndex(1);
    QCOMPARE(doc.at(0).name, QStringLiteral("PIERWSZY"));
    QCOMPARE(doc.at(1).name, QString());
}

void TestEditorModel::modifiedFollowsTheUndoStack()
{
    SetDocument doc;
    QSignalSpy spy(doc.undoStack(), &QUndoStack::cleanChanged);
    QVERIFY(!doc.isModified());
    doc.addPictures({ PictureEntry() });
    QVERIFY(doc.isModified());
    doc.undoStack()->undo();
    QVERIFY(!doc.isModified());
    QCOMPARE(spy.count(), 2);
    QCOMPARE(doc.setName(), QStringLiteral("Nowy zestaw"));
    doc.setFilePath("/tmp/Ptaki leśne.dat");
    QCOMPARE(doc.setName(), QStringLiteral("Ptaki leśne"));
}

void TestEditorModel::framesStay32AndInside_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("arg");
    QTest::addColumn<QRect>("expected");
    const QSize cam(4000, 3000);
    QTest::newRow("move inside") << 0 << cam << QRect(0, 0, 600, 400) << QPoint(100, 50) << QRect(100, 50, 600, 400);
    QTest::newRow("move past the right edge") << 0 << cam << QRect(0, 0, 600, 400) << QPoint(9000, 0) << QRect(3400, 0, 600, 400);
    QTest::newRow("move past the top") << 0 << cam << QRect(100, 100, 600, 400) << QPoint(0, -500) << QRect(100, 0, 600, 400);
    QTest::newRow("corner out") << 1 << cam << QRect(1000, 1000, 600, 400) << QPoint(1900, 1600) << QRect(1000, 1000, 900, 600);
    QTest::newRow("corner past the photo") << 1 << cam << QRect(1000, 1000, 600, 400) << QPoint(9000, 9000)
                                           << QRect(1000, 1000, 3000, 2000);
    QTest::newRow("corner across the fixed one") << 1 << cam << QRect(1000, 1000, 600, 400) << QPoint(0, 0)
                                                 << QRect(1000, 1000, 96, 64);
    QTest::newRow("grow at the edge") << 2 << cam << QRect(0, 0, 600, 400) << QPoint(3, 100) << QRect(0, 0, 900, 600);
    QTest::newRow("grow beyond the photo") << 2 << cam << QRect(0, 0, 600, 400) << QPoint(100, 100)
                                           << QRect(0, 0, 4000, 2667);
    QTest::newRow("shrink to the least") << 2 << cam << QRect(0, 0, 600, 400) << QPoint(-100, 100) << QRect(252, 168, 96, 64);
}

void TestEditorModel::framesStay32AndInside()
{
    QFETCH(int, kind);
    QFETCH(QSize, photo);
    QFETCH(QRect, frame);
    QFETCH(QPoint, arg);
    QFETCH(QRect, expected);
    const QRect got = kind == 0 ? moveFrame(frame, arg, photo)
        : kind == 1            ? dragCorner(frame, Corner::BottomRight, arg, photo)
                               : resizeFrame(frame, arg.x(), arg.y(), photo);
    QCOMPARE(got, expected);
    QVERIFY(QRect(QPoint(0, 0), photo).contains(got));
    QCOMPARE(got.height(), frameHeight(got.width()));
}

void TestEditorModel::exifOrientationIsHonoured()
{
    QTemporaryDir dir;
    // Stored 600×400 with the left half red; shown turned, 400×600 with the
    // top red.
    QVERIFY(writeFile(dir.path() + "/turned.jpg", jpegWithOrientation6(halves(QSize(600, 400), Qt::red, Qt::blue))));
    const LoadedPhoto photo = loadPhoto(dir.path() + "/turned.jpg");
    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    QCOMPARE(photo.orientedSize, QSize(400, 600));
    // The small picture kept for the strip, and the working view read when
    // the picture is shown, are both the right way up.
    QCOMPARE(photo.overview.size(), QSize(128, 192));
    QVERIFY(qRed(photo.overview.pixel(64, 16)) > 200);
    QVERIFY(qBlue(photo.overview.pixel(64, 176)) > 200);
    QFile file(dir.path() + "/turned.jpg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QImage view = viewImageOf(file.readAll());
    QCOMPARE(view.size(), QSize(400, 600));
    QVERIFY(qRed(view.pixel(200, 50)) > 200);
    QVERIFY(qBlue(view.pixel(200, 550)) > 200);
    const PictureEntry e = entryFromPhoto(photo);
    QCOMPARE(e.crop, packing::defaultCrop(QSize(400, 600)));
    QVERIFY(!loadPhoto(dir.path() + "/missing.jpg").error.isEmpty());
}

void TestEditorModel::programDataFolder_data()
{
    QTest::addColumn<bool>("runnable");
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("expected"); // relative to the temporary folder
    QTest::newRow("runnable folder") << true << "/elsewhere" << "/prog/Data";
    QTest::newRow("installed, XDG_DATA_HOME") << false << "@/xdg" << "/xdg/lumora/Data";
    QTest::newRow("installed, relative XDG_DATA_HOME") << false << "xdg" << "/home/.local/share/lumora/Data";
    QTest::newRow("installed, no XDG_DATA_HOME") << false << "" << "/home/.local/share/lumora/Data";
}

void TestEditorModel::programDataFolder()
{
#ifdef Q_OS_WIN
    QSKIP("Linux's folders; Windows has its own (programDataFolderOnWindows)");
#endif
    QFETCH(bool, runnable);
    QFETCH(QString, xdg);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString prog = dir.path() + "/prog";
    QDir().mkpath(prog + "/Data");
    if (runnable)
        QVERIFY(writeFile(prog + "/lumora", "#!"));
    QProcessEnvironment env;
    env.insert("HOME", dir.path() + "/home");
    if (!xdg.isEmpty())
        env.insert("XDG_DATA_HOME", xdg.startsWith(u'@') ? dir.path() + xdg.mid(1) : xdg);
    QCOMPARE(editor::programDataFolder(prog, env), dir.path() + expected);
}

void TestEditorModel::setFileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Ptaki leśne" << "Ptaki leśne.dat";
    QTest::newRow("with .dat") << "ptaki.DAT" << "ptaki.dat";
    QTest::newRow("slashes and colons") << "klasa 4/b: ptaki" << "klasa 4_b_ ptaki.dat";
    QTest::newRow("hidden") << "..ukryty" << "ukryty.dat";
    QTest::newRow("nothing") << "  " << "zestaw.dat";
}

void TestEditorModel::setFileNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(setFileName(typed), expected);
}

void TestEditorModel::unfinishedSetRoundTrips()
{
    // Texts a caption file can't hold or the games can't split are kept as
    // typed, and the archive is still one the program and lumora-pak accept.
    QTemporaryDir dir;
    const QString path = makeSet(dir.path());
    SetDocument doc;
    loadIntoDocument(doc, readSetFile(path).value(), path);
    const QString arrow = QStringLiteral("płynie → w dół rzeki 🦊");
    doc.setText(0, TextField::Name, QString());
    doc.setText(1, TextField::Description, arrow);
    doc.setText(2, TextField::Name, QStringLiteral("łoś - samiec"));
    QVERIFY(isUnfinished(doc));
    QString error;
    QVERIFY2(saveSetFile(doc, path, &error), qPrintable(error));
    QStringList problems;
    QVERIFY2(packing::verifySetFile(path, &problems), qPrintable(problems.join(u'\n')));

    auto opened = readSetFile(path);
    QVERIFY(opened);
    QCOMPARE(opened->pictures.size(), 3);
    QCOMPARE(opened->pictures[0].name, QString());
    QCOMPARE(opened->pictures[1].description, arrow);
    QCOMPARE(opened->pictures[2].name, QStringLiteral("ŁOŚ - SAMIEC"));
    QCOMPARE(opened->pictures[0].credit.author, QStringLiteral("Łucja Źdźbło"));
    for (const auto& [name, bytes] : opened->extraFiles)
        QVERIFY(name != kDraftFile);

    // Mended, the set is saved plain again.
    SetDocument mended;
    loadIntoDocument(mended, std::move(*opened), path);
    mended.setText(0, TextField::Name, QStringLiteral("LIS"));
    mended.setText(1, TextField::Description, QStringLiteral("płynie w dół rzeki"));
    mended.setText(2, TextField::Name, QStringLiteral("ŁOŚ"));
    QVERIFY(!isUnfinished(mended));
    QVERIFY2(saveSetFile(mended, path, &error), qPrintable(error));
    QVERIFY(member(path, kDraftFile).isEmpty());
    QCOMPARE(linesFromCp1250(member(path, "Teksty.txt")).value(0), QStringLiteral("10000000000 LIS - rudy ssak drapieżny"));
}

void TestEditorModel::recoveryCopyKeepsUnsavedWork()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/odzysk";
    const QString path = makeSet(dir.path());
    const QString photoPath = dir.path() + "/sarna.png";
    const QString gonePath = dir.path() + "/dzik.png";
    QVERIFY(writeFile(photoPath, png(halves(QSize(900, 600), Qt::yellow, Qt::black))));
    QVERIFY(writeFile(gonePath, png(halves(QSize(900, 600), Qt::black, Qt::yellow))));
    SetDocument doc;
    loadIntoDocument(doc, readSetFile(path).value(), path);
    RecoveryCopy copy(&doc, folder);
    copy.update();
    QVERIFY(!QFileInfo::exists(copy.filePath())); // nothing unsaved yet

    doc.addPictures({ photoEntry(photoPath), photoEntry(gonePath) });
    doc.setText(3, TextField::Name, QStringLiteral("sarna"));
    doc.setCrop(3, QRect(0, 0, 300, 200));
    doc.setText(4, TextField::Name, QStringLiteral("dzik"));
    doc.setText(0, TextField::Author, QStringLiteral("Ola"));
    // Written a moment after the changes.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(copy.filePath()), RecoveryCopy::kDelayMs * 3);
    // The editor that writes it is running: nothing to offer.
    QVERIFY(RecoveryCopy::leftBehind(folder).isEmpty());

    // A crash leaves the copy without its editor.
    const QString crashed = folder + "/1-1.odzysk";
    QVERIFY(QFile::copy(copy.filePath(), crashed));
    QCOMPARE(RecoveryCopy::leftBehind(folder), QStringList { crashed });
    QVERIFY(QFile::remove(gonePath));
    auto recovered = RecoveryCopy::read(crashed);
    QVERIFY(recovered);
    QCOMPARE(recovered->filePath, path);
    const QStringList problems = recovered->set.problems;
    SetDocument again;
    loadIntoDocument(again, std::move(recovered->set), recovered->filePath);
    QCOMPARE(again.count(), 4);
    QCOMPARE(again.at(3).name, QStringLiteral("SARNA"));
    QCOMPARE(again.at(3).crop, QRect(0, 0, 300, 200));
    QCOMPARE(again.at(3).sourcePath, photoPath);
    QCOMPARE(again.at(0).credit.author, QStringLiteral("Ola"));
    QCOMPARE(again.at(1).memberJpeg, doc.at(1).memberJpeg);
    QVERIFY(!again.at(3).overview.isNull());
    // The photo that is gone is named with its texts, for typing them again.
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems[0].contains(QStringLiteral("DZIK")));

    // Saving removes the copy at once, and so does an editor that ends well.
    doc.removePictures({ 4 });
    prepareAllNow(doc);
    QString error;
    QVERIFY2(saveSetFile(doc, path, &error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(copy.filePath()));
    doc.setText(0, TextField::Author, QStringLiteral("Ala"));
    copy.update();
    QVERIFY(QFileInfo::exists(copy.filePath()));
    const QString written = copy.filePath();
    {
        RecoveryCopy other(&doc, folder);
        Q_UNUSED(other);
    }
    QVERIFY(QFileInfo::exists(written));
    RecoveryCopy::discard(crashed);
    QCOMPARE(RecoveryCopy::leftBehind(folder), QStringList {});
}

void TestEditorModel::recoveryCopyFollowsQuestionEdits()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/odzysk";
    const QString path = makeSet(dir.path());
    SetDocument doc;
    loadIntoDocument(doc, readSetFile(path).value(), path);
    RecoveryCopy copy(&doc, folder);
    QuestionFields q;
    q.question = QStringLiteral("Który ptak nie lata?");
    q.answers = { QStringLiteral("struś"), QStringLiteral("wróbel"), QStringLiteral("sikora") };
    doc.questions()->addQuestions({ q, q });
    const auto copied = [&] {
        auto r = RecoveryCopy::read(copy.filePath());
        return r ? r->set.questions : QList<QuestionFields> {};
    };
    QTRY_COMPARE_WITH_TIMEOUT(copied(), doc.questions()->questions(), RecoveryCopy::kDelayMs * 3);

    // Typing merges into the step before it: the copy still follows.
    const int steps = doc.undoStack()->count();
    doc.questions()->setField(1, 0, QStringLiteral("K"));
    doc.questions()->setField(1, 0, QStringLiteral("Kto"));
    doc.questions()->setKey(1, 3);
    doc.questions()->setField(1, 0, QStringLiteral("Kto nie lata?"));
    doc.questions()->moveQuestion(1, 0);
    QVERIFY(doc.undoStack()->count() > steps);
    QTRY_COMPARE_WITH_TIMEOUT(copied(), doc.questions()->questions(), RecoveryCopy::kDelayMs * 3);
    QCOMPARE(copied().value(0).question, QStringLiteral("Kto nie lata?"));
    QCOMPARE(copied().value(0).key, 3);
    auto recovered = RecoveryCopy::read(copy.filePath());
    QCOMPARE(recovered->set.pictures.size(), 3);
    QCOMPARE(recovered->set.extraFiles, doc.extraFiles);

    // Undoing back to the saved state removes the copy.
    while (doc.undoStack()->canUndo())
        doc.undoStack()->undo();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(copy.filePath()), RecoveryCopy::kDelayMs * 3);

    // A copy of an earlier version holds no questions and is still read.
    QByteArray v1;
    {
        QDataStream out(&v1, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << QByteArray("LUMORA-ZESTAWY-ODZYSK") << qint32(1) << path << QString() << qint32(0) << qint32(0);
    }
    QVERIFY(writeFile(folder + "/1-1.odzysk", v1));
    auto old = RecoveryCopy::read(folder + "/1-1.odzysk");
    QVERIFY(old);
    QCOMPARE(old->filePath, path);
    QVERIFY(old->set.questions.isEmpty());
}

void TestEditorModel::locksOfGoneEditorsAreRemoved()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/odzysk";
    QVERIFY(QDir().mkpath(folder));
    // The number of a process that has ended, as a killed editor leaves it.
    QProcess ended;
#ifdef Q_OS_WIN
    ended.start("cmd", { "/c", "exit" });
    QVERIFY(ended.waitForStarted());
    const QByteArray deadPid = QByteArray::number(ended.processId());
    QVERIFY(ended.waitForFinished());
    ended.close(); // its handle would keep the ended process known to Windows
#else
    ended.start("sh", { "-c", "echo $$" });
    QVERIFY(ended.waitForFinished());
    const QByteArray deadPid = ended.readAllStandardOutput().trimmed();
#endif
    // The computer's name as the lock files give it (Windows' own name,
    // in capitals, there).
    QByteArray host = QSysInfo::machineHostName().toUtf8();
#ifdef Q_OS_WIN
    {
        QLockFile probe(dir.path() + "/probe.lock");
        QVERIFY(probe.tryLock(0));
        QFile written(dir.path() + "/probe.lock");
        QVERIFY(written.open(QIODevice::ReadOnly));
        host = written.readAll().split('\n').value(2);
    }
#endif
    for (int i = 0; i < 3; ++i)
        QVERIFY(writeFile(folder + QStringLiteral("/%1-%2.lock").arg(QString::fromLatin1(deadPid)).arg(i),
            deadPid + "\nlumora-zestawy\n" + host + "\n"));
    // A running editor's lock stays, with or without its copy.
    SetDocument doc;
    RecoveryCopy running(&doc, folder);
    const QString runningLock = running.filePath().chopped(QStringLiteral(".odzysk").size()) + ".lock";
    QVERIFY(QFileInfo::exists(runningLock));

    QCOMPARE(RecoveryCopy::leftBehind(folder), QStringList {});
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QFileInfo(runningLock).fileName() });

    // Told to end, the editor keeps its copy for the next start and lets
    // go of its lock.
    doc.questions()->addQuestions({ QuestionFields {} });
    running.keepForNextStart();
    QVERIFY(!QFileInfo::exists(runningLock));
    QCOMPARE(RecoveryCopy::leftBehind(folder), QStringList { running.filePath() });
}

void TestEditorModel::webBrowserIsFound_data()
{
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("browserVariable");
    QTest::addColumn<bool>("found");
    QTest::newRow("nothing") << QStringList {} << QString() << false;
    QTest::newRow("xdg-open without a browser") << QStringList { "xdg-open" } << QString() << false;
    QTest::newRow("xdg-open and firefox-esr") << QStringList { "xdg-open", "firefox-esr" } << QString() << true;
    QTest::newRow("$BROWSER") << QStringList { "xdg-open", "moja" } << "moja --new-tab" << true;
    QTest::newRow("$BROWSER that is not there") << QStringList { "xdg-open" } << "nieobecna" << false;
    QTest::newRow("a browser but no xdg-open") << QStringList { "firefox" } << QString() << false;
}

void TestEditorModel::webBrowserIsFound()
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
        QFile(path).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    QProcessEnvironment env;
    env.insert("PATH", dir.path() + "/bin");
    env.insert("HOME", dir.path());
    env.insert("XDG_DATA_DIRS", dir.path() + "/share");
    if (!browserVariable.isEmpty())
        env.insert("BROWSER", browserVariable);
    QCOMPARE(webBrowserInstalled(env), found);
}

void TestEditorModel::programDataFolderIsRecognised_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("program");
    QTest::newRow("the program's Data") << "prog/Data" << true;
    QTest::newRow("the same, written otherwise") << "prog/Data/../Data/" << true;
    QTest::newRow("another runnable folder's Data") << "other/Data" << true;
    QTest::newRow("a teacher's folder") << "documents" << false;
    QTest::newRow("a Data folder of no program") << "documents/Data" << false;
}

void TestEditorModel::programDataFolderIsRecognised()
{
    QFETCH(QString, folder);
    QFETCH(bool, program);
    QTemporaryDir dir;
    for (const char* d : { "prog/Data", "other/Data", "documents/Data" })
        QVERIFY(QDir(dir.path()).mkpath(QLatin1String(d)));
#ifdef Q_OS_WIN
    QVERIFY(writeFile(dir.path() + "/other/lumora.exe", "MZ"));
#else
    QVERIFY(writeFile(dir.path() + "/other/lumora", "#!"));
#endif
    QCOMPARE(isProgramDataFolder(dir.path() + "/" + folder, dir.path() + "/prog/Data"), program);
}

#ifdef Q_OS_WIN
// The program folder is read-only on Windows: the editor saves into the
// user's own folder, which Lumora lists too, even when it runs from the
// program folder.
void TestEditorModel::programDataFolderOnWindows()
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

QTEST_MAIN(TestEditorModel)
#include "tst_editor_model.moc"
