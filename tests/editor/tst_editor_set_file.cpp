// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a set into the editor's document and saving it again: what comes
// back, what is written byte for byte, the unfinished set, what is refused.

#include "EditorFixtures.h"
#include "PhotoLoader.h"
#include "PicturePreparer.h"
#include "SetDocument.h"
#include "SetFile.h"
#include "data/Jpeg.h"
#include "data/TextLines.h"
#include "packing/CreditsText.h"
#include "packing/PakWriter.h"
#include "packing/PicturePrep.h"
#include "packing/SetPacker.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;
using namespace editortest;

class TestEditorSetFile : public QObject {
    Q_OBJECT

private slots:
    void openReadsCaptionsPicturesAndCredits();
    void savedWithoutEditsIsTheSameSet();
    void editedSetRoundTrips();
    void unpreparedPictureIsRefusedNotPrepared();
    void refusesFilesThatAreNoSet_data();
    void refusesFilesThatAreNoSet();
    void exifOrientationIsHonoured();
    void unfinishedSetRoundTrips();
    void unfinishedQuestionsRoundTrip();
};

void TestEditorSetFile::openReadsCaptionsPicturesAndCredits()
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

void TestEditorSetFile::savedWithoutEditsIsTheSameSet()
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

void TestEditorSetFile::editedSetRoundTrips()
{
    QTemporaryDir dir;
    SetDocument doc;
    const auto [path, photoPath] = openSetWithPhoto(dir.path(), doc, QSize(900, 900));
    QVERIFY(!path.isEmpty());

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

void TestEditorSetFile::unpreparedPictureIsRefusedNotPrepared()
{
    QTemporaryDir dir;
    SetDocument doc;
    const auto [path, photoPath] = openSetWithPhoto(dir.path(), doc, QSize(900, 600));
    QVERIFY(!path.isEmpty());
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

void TestEditorSetFile::refusesFilesThatAreNoSet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not an archive") << QByteArray("GIF89a and more");
    PakWriter noCaptions;
    (void)noCaptions.add("Im1.jpg", encodeJpeg(halves(QSize(384, 256), Qt::red, Qt::red), 80));
    QTest::newRow("no captions") << noCaptions.build();
    QTest::newRow("cut short") << PakWriter().build().left(8);
}

void TestEditorSetFile::refusesFilesThatAreNoSet()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path() + "/x.dat", bytes));
    auto opened = readSetFile(dir.path() + "/x.dat");
    QVERIFY(!opened);
    QVERIFY(!opened.error().message.isEmpty());
}

void TestEditorSetFile::exifOrientationIsHonoured()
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

void TestEditorSetFile::unfinishedSetRoundTrips()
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

void TestEditorSetFile::unfinishedQuestionsRoundTrip()
{
    // Questions half typed (an empty answer, no right one chosen, a "*", a
    // letter Windows-1250 lacks) are saved in a file lumora-pak accepts and
    // come back as the teacher left them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pytania.dat"));
    SetDocument doc;
    const QList<QuestionFields> typed {
        { QStringLiteral("Który ptak"), { QString(), QString(), QString() }, NoKey },
        { QStringLiteral("Ile to 2*3?"), { QStringLiteral("6"), QStringLiteral("5 🦊"), QString() }, 1 },
        { QStringLiteral("Który ptak nie lata?"), { QStringLiteral("struś"), QStringLiteral("wróbel"), QStringLiteral("sikora") }, 1 },
    };
    doc.questions()->addQuestions(typed);
    QVERIFY(isUnfinished(doc));
    QString error;
    QVERIFY2(saveSetFile(doc, path, &error), qPrintable(error));
    QStringList problems;
    QVERIFY2(packing::verifySetFile(path, &problems), qPrintable(problems.join(u'\n')));
    const QStringList records = linesFromCp1250(member(path, "Pytania.txt"));
    QCOMPARE(records.value(2), QStringLiteral("Który ptak nie lata?*struś*wróbel*sikora*1"));
    for (const QString& r : records)
        QVERIFY2(questionRecordProblem(r).isEmpty(), qPrintable(r));

    auto opened = readSetFile(path);
    QVERIFY(opened);
    QCOMPARE(opened->questions, typed);
}

QTEST_MAIN(TestEditorSetFile)
#include "tst_editor_set_file.moc"
