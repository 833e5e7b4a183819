// SPDX-License-Identifier: GPL-3.0-or-later
// The set editor's document without a window: the checks, undo and redo of
// every edit, and the frame arithmetic.

#include "EditorFixtures.h"
#include "Checks.h"
#include "CropFrame.h"
#include "SetDocument.h"
#include "SetFile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;
using namespace editortest;

class TestEditorModel : public QObject {
    Q_OBJECT

private slots:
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
};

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

QTEST_MAIN(TestEditorModel)
#include "tst_editor_model.moc"
