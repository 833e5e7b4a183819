// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of unsaved work without an editor process: what it keeps, when it
// is written and removed, and the locks of editors that are gone.

#include "EditorFixtures.h"
#include "PicturePreparer.h"
#include "RecoveryCopy.h"
#include "SetDocument.h"
#include "SetFile.h"

#include <QDataStream>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;
using namespace editortest;

class TestEditorRecoveryCopy : public QObject {
    Q_OBJECT

private slots:
    void recoveryCopyKeepsUnsavedWork();
    void recoveryCopyFollowsQuestionEdits();
    void locksOfGoneEditorsAreRemoved();
};

void TestEditorRecoveryCopy::recoveryCopyKeepsUnsavedWork()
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

void TestEditorRecoveryCopy::recoveryCopyFollowsQuestionEdits()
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

void TestEditorRecoveryCopy::locksOfGoneEditorsAreRemoved()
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

QTEST_MAIN(TestEditorRecoveryCopy)
#include "tst_editor_recovery_copy.moc"
