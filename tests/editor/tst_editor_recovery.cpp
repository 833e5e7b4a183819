// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy against a real editor process: the process opens a set,
// edits its questions only and is killed (SIGKILL) or told to end (SIGTERM,
// a logout); what the next start recovers must be exactly the document the
// process had, saved the same to the last byte.
//
// The same executable is the edited process: started with "--edit EDIT
// FOLDER SET" it opens SET, keeps its recovery copy in FOLDER, makes the
// edits named EDIT, says "edited" on its output and waits to be ended.

#include "QuestionImport.h"
#include "RecoveryCopy.h"
#include "SessionEnd.h"
#include "SetDocument.h"
#include "SetFile.h"
#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "data/VfsPak.h"
#include "packing/PakWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

using namespace lumora;
using namespace lumora::editor;

namespace {

QuestionFields question(const QString& text, const QString& a1, const QString& a2, const QString& a3, int key)
{
    QuestionFields q;
    q.question = text;
    q.answers = { a1, a2, a3 };
    q.key = key;
    return q;
}

// A set of two pictures with credits, twelve questions and a file of the
// teacher's own.
QString makeSet(const QString& dir)
{
    PakWriter pak;
    (void)pak.add("Teksty.txt",
        *encodeCp1250(QStringLiteral("10000000000 LIS - rudy ssak\r\n00000100100 ŻUBR - największy ssak Europy\r\n")));
    for (int i = 0; i < 2; ++i) {
        QImage image(384, 256, QImage::Format_RGB32);
        image.fill(i == 0 ? Qt::red : Qt::darkGreen);
        QPainter(&image).fillRect(0, 0, 100 + 50 * i, 256, Qt::white);
        (void)pak.add(QStringLiteral("Im%1.jpg").arg(i + 1), encodeJpeg(image, 85));
    }
    (void)pak.add("Autorzy.txt",
        QStringLiteral("Autorzy zdjęć\n\nZdjęcie 2 (Im2.jpg, ŻUBR)\n  autor: Łucja Źdźbło\n  licencja: CC BY 4.0\n").toUtf8());
    QByteArray questions;
    for (int i = 1; i <= 12; ++i)
        questions += *encodeCp1250(QStringLiteral("Pytanie %1: ile nóg ma pająk?*%2*osiem*sześć*2\r\n").arg(i).arg(i + 1));
    (void)pak.add("Pytania.txt", questions);
    (void)pak.add("Notatki.bin", QByteArray("\x00\x01\xfe\xff notatki", 12));
    const QString path = dir + "/Las.dat";
    return pak.writeTo(path) ? path : QString();
}

// The questions a teacher imports, in the quiz's own format.
QString importFile(const QString& setPath)
{
    const QString path = QFileInfo(setPath).absolutePath() + "/import.txt";
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QStringLiteral("Który ptak nie lata?*struś*wróbel*sikora*1\n"
                               "Gdzie żyje żubr?*w Puszczy Białowieskiej*na Saharze*w Tatrach*1\n"
                               "Ile skrzydeł ma mucha?*cztery*dwa*sześć*2\n")
                    .toUtf8());
    return path;
}

using Edit = std::function<void(SetDocument&, const QString& setPath)>;

// Question edits only, as a teacher makes them on the "Pytania" page.
const QMap<QString, Edit>& edits()
{
    static const QMap<QString, Edit> table {
        { "add", [](SetDocument& doc, const QString&) {
             QuestionList& q = *doc.questions();
             q.addQuestions({ question("Co je koala?", "liście eukaliptusa", "ryby", "trawę", 1) }, 3);
             q.addQuestions({ question("", "", "", "", 1) });
         } },
        { "change", [](SetDocument& doc, const QString&) {
             QuestionList& q = *doc.questions();
             // Typed letter by letter: one merged step, still in the copy.
             const QString typed = QStringLiteral("Ile nóg ma chrząszcz?");
             for (int n = 1; n <= typed.size(); ++n)
                 q.setField(4, 0, typed.left(n));
             q.setField(4, 3, QStringLiteral("sześć łap"));
             q.setKey(4, 3);
             q.setField(11, 1, QStringLiteral("żadnej"));
         } },
        { "reorder", [](SetDocument& doc, const QString&) {
             doc.questions()->moveQuestion(0, 7);
             doc.questions()->moveQuestion(11, 0);
         } },
        { "delete", [](SetDocument& doc, const QString&) { doc.questions()->removeQuestions({ 1, 4, 10 }); } },
        { "delete all", [](SetDocument& doc, const QString&) {
             QList<int> all;
             for (int i = 0; i < doc.questions()->count(); ++i)
                 all.append(i);
             doc.questions()->removeQuestions(all);
         } },
        { "import", [](SetDocument& doc, const QString& setPath) {
             auto imported = importQuestionFile(importFile(setPath));
             if (imported)
                 doc.questions()->addQuestions(imported->questions);
         } },
        { "import undone, change redone", [](SetDocument& doc, const QString& setPath) {
             auto imported = importQuestionFile(importFile(setPath));
             if (imported)
                 doc.questions()->addQuestions(imported->questions);
             doc.questions()->setField(0, 0, QStringLiteral("Które zwierzę śpi zimą?"));
             doc.undoStack()->undo();
             doc.undoStack()->undo();
             doc.undoStack()->redo();
         } },
    };
    return table;
}

Result<SetDocument*> openSet(const QString& setPath, QObject* parent)
{
    auto opened = readSetFile(setPath);
    if (!opened)
        return opened.error();
    auto* doc = new SetDocument(parent);
    loadIntoDocument(*doc, std::move(*opened), setPath);
    return doc;
}

Result<SetDocument*> openEdited(const QString& setPath, const QString& edit, QObject* parent)
{
    auto doc = openSet(setPath, parent);
    if (doc)
        edits().value(edit)(**doc, setPath);
    return doc;
}

// The edited process: the copy is there from the start, as in the editor.
int runEditor(const QString& edit, const QString& folder, const QString& setPath)
{
    SessionEnd sessionEnd;
    SetDocument doc;
    auto opened = readSetFile(setPath);
    if (!opened)
        return 3;
    loadIntoDocument(doc, std::move(*opened), setPath);
    RecoveryCopy copy(&doc, folder);
    edits().value(edit)(doc, setPath);
    QTextStream(stdout) << "edited " << copy.filePath() << Qt::endl;
    return QCoreApplication::exec();
}

// Ends the edited process when a check fails before the test ends it.
struct Ended {
    QProcess& process;
    ~Ended()
    {
        process.kill();
        process.waitForFinished(10000);
    }
};

QList<QPair<QString, QByteArray>> members(const QString& path)
{
    QList<QPair<QString, QByteArray>> list;
    TVfsPAK pak;
    auto opened = pak.Open(path, fmOpenRead);
    if (opened && *opened)
        for (int i = 0; i < pak.Names().size(); ++i)
            list.append({ pak.Names()[i], pak.ExtractAt(i).value() });
    return list;
}

// Everything the set would be saved with, as text, for a readable failure.
QStringList contents(SetDocument& doc, const QString& folder)
{
    QDir().mkpath(folder);
    const QString path = folder + "/Las.dat";
    QString error;
    if (!saveSetFile(doc, path, &error))
        return { error.mid(path.size()) }; // the folders differ
    QStringList out;
    for (const auto& [name, bytes] : members(path))
        out.append(name + ": " + (name.endsWith(".txt") ? decodeCp1250(bytes) : QString::fromLatin1(bytes.toHex())));
    return out;
}

QStringList questionTexts(const SetDocument& doc)
{
    return doc.questions()->records();
}

} // namespace

class TestEditorRecovery : public QObject {
    Q_OBJECT

private slots:
    void killedEditorLosesNoQuestion_data();
    void killedEditorLosesNoQuestion();
    void logoutKeepsTheCopy();

private:
    QString m_self = QCoreApplication::applicationFilePath();
};

void TestEditorRecovery::killedEditorLosesNoQuestion_data()
{
    QTest::addColumn<QString>("edit");
    for (const QString& edit : edits().keys())
        QTest::newRow(qPrintable(edit)) << edit;
}

void TestEditorRecovery::killedEditorLosesNoQuestion()
{
    QFETCH(QString, edit);
    QTemporaryDir dir;
    const QString setPath = makeSet(dir.path());
    const QString folder = dir.path() + "/odzysk";
    QVERIFY(!setPath.isEmpty());

    QProcess editor;
    const Ended ended { editor };
    editor.start(m_self, { "--edit", edit, folder, setPath });
    QVERIFY(editor.waitForReadyRead(20000));
    const QString copyPath = QString::fromUtf8(editor.readLine()).trimmed().section(u' ', 1);
    QVERIFY(!copyPath.isEmpty());

    // What the editor holds, made here by the same edits.
    auto expected = openEdited(setPath, edit, this);
    QVERIFY(expected);
    QVERIFY((*expected)->isModified());

    // The copy follows question edits alone, a moment after them.
    const auto copyHolds = [&] {
        auto r = RecoveryCopy::read(copyPath);
        return r && r->set.questions == (*expected)->questions()->questions();
    };
    QTRY_VERIFY_WITH_TIMEOUT(copyHolds(), RecoveryCopy::kDelayMs * 5);
    editor.kill(); // SIGKILL: nothing of the editor runs after it
    QVERIFY(editor.waitForFinished(10000));
    QCOMPARE(editor.exitStatus(), QProcess::CrashExit);

    // The next start finds the copy and gives back exactly the document.
    QCOMPARE(RecoveryCopy::leftBehind(folder), QStringList { copyPath });
    auto recovered = RecoveryCopy::read(copyPath);
    QVERIFY(recovered);
    QVERIFY2(recovered->set.problems.isEmpty(), qPrintable(recovered->set.problems.join('\n')));
    SetDocument again;
    loadIntoDocument(again, std::move(recovered->set), recovered->filePath);
    again.markUnsaved();
    QCOMPARE(again.filePath(), setPath);
    QCOMPARE(questionTexts(again), questionTexts(**expected));
    QCOMPARE(again.extraFiles, (*expected)->extraFiles);
    QCOMPARE(again.creditsPreamble, (*expected)->creditsPreamble);
    QCOMPARE(contents(again, dir.path() + "/odzyskany"), contents(**expected, dir.path() + "/oczekiwany"));

    // The killed editor's lock went with the copy's recovery.
    RecoveryCopy::discard(copyPath);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList {});
}

void TestEditorRecovery::logoutKeepsTheCopy()
{
    QTemporaryDir dir;
    const QString setPath = makeSet(dir.path());
    const QString folder = dir.path() + "/odzysk";
    QProcess editor;
    const Ended ended { editor };
    editor.start(m_self, { "--edit", "change", folder, setPath });
    QVERIFY(editor.waitForReadyRead(20000));
    const QString copyPath = QString::fromUtf8(editor.readLine()).trimmed().section(u' ', 1);
    // Before the copy's moment has come: the signal writes it at once.
    ::kill(pid_t(editor.processId()), SIGTERM);
    QVERIFY(editor.waitForFinished(10000));
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    // No lock is left, and the copy waits for the next start.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { QFileInfo(copyPath).fileName() });
    QCOMPARE(RecoveryCopy::leftBehind(folder), QStringList { copyPath });
    auto recovered = RecoveryCopy::read(copyPath);
    QVERIFY(recovered);
    auto expected = openEdited(setPath, "change", this);
    QCOMPARE(recovered->set.questions, (*expected)->questions()->questions());
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--edit"))
        return runEditor(args[2], args[3], args[4]);
    TestEditorRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editor_recovery.moc"
