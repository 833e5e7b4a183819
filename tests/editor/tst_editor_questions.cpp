// SPDX-License-Identifier: GPL-3.0-or-later
// The set's own quiz questions in the editor's document: edits with undo,
// the checks, opening and saving, and importing from text and CSV files.

#include "Checks.h"
#include "QuestionImport.h"
#include "QuestionList.h"
#include "SetDocument.h"
#include "SetFile.h"
#include "packing/QuestionRules.h"
#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "packing/PakWriter.h"
#include "data/VfsPak.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;

namespace {

QuestionFields question(const QString& text, int key = 1)
{
    return { text, { QStringLiteral("tak"), QStringLiteral("nie"), QStringLiteral("nie wiem") }, key };
}

QList<QuestionFields> questions(int n)
{
    QList<QuestionFields> out;
    for (int i = 1; i <= n; ++i)
        out.append(question(QStringLiteral("Czy żubr nr %1 żyje w puszczy?").arg(i), i % 3 + 1));
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString fixture(const QString& name)
{
    return QFINDTESTDATA(QStringLiteral("fixtures/") + name);
}

} // namespace

class TestEditorQuestions : public QObject {
    Q_OBJECT
private slots:
    // Question edits share the set's undo stack with the picture edits.
    void everyQuestionEditUndoesAndRedoes()
    {
        SetDocument doc;
        QuestionList& list = *doc.questions();
        list.addQuestions(questions(3));
        const QStringList start = list.records();
        const std::function<void()> edits[] = {
            [&] { list.addQuestions({ question("Nowe?") }, 1); },
            [&] { list.removeQuestions({ 0, 2 }); },
            [&] { list.moveQuestion(0, 2); },
            [&] { list.setField(1, 2, QStringLiteral("w Afryce")); },
            [&] { list.setField(2, 0, QStringLiteral("Inne pytanie?")); },
            [&] { list.setKey(0, 3); },
        };
        for (const auto& edit : edits) {
            const int steps = doc.undoStack()->index();
            edit();
            QCOMPARE(doc.undoStack()->index(), steps + 1);
            const QStringList after = list.records();
            QVERIFY(after != start);
            doc.undoStack()->undo();
            QCOMPARE(list.records(), start);
            doc.undoStack()->redo();
            QCOMPARE(list.records(), after);
            doc.undoStack()->undo();
        }
        QVERIFY(doc.isModified());
    }

    // Typing into one field is one step; another field or another question
    // starts a new one; undo finds its question after a reorder.
    void typingMergesAndUndoFollowsTheQuestion()
    {
        SetDocument doc;
        QuestionList& list = *doc.questions();
        list.addQuestions(questions(3));
        const int base = doc.undoStack()->count();
        for (const QString& typed : { "K", "Ko", "Kos" })
            list.setField(2, 1, typed);
        QCOMPARE(doc.undoStack()->count(), base + 1);
        list.setField(2, 2, QStringLiteral("x"));
        QCOMPARE(doc.undoStack()->count(), base + 2);
        list.moveQuestion(2, 0);
        QCOMPARE(list.at(0).answers[0], QStringLiteral("Kos"));
        doc.undoStack()->setIndex(base + 1); // the move and answer 2 undone
        QCOMPARE(list.at(2).answers[0], QStringLiteral("Kos"));
        QCOMPARE(list.at(2).answers[1], QStringLiteral("nie"));
        doc.undoStack()->setIndex(base);
        QCOMPARE(list.at(2).answers[0], QStringLiteral("tak"));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("level"); // -1 none, else the level of the first check
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("good") << "Który ptak nie lata?*struś*wróbel*sikora*1" << -1 << -1 << "";
        QTest::newRow("no question") << " *struś*wróbel*sikora*1" << int(Check::Error) << 0 << "Brak pytania.";
        QTest::newRow("empty right answer") << "Pytanie?*struś**sikora*2" << int(Check::Error) << 2 << "Dobra odpowiedź (2) jest pusta.";
        QTest::newRow("empty other answer") << "Pytanie?*struś**sikora*1" << int(Check::Warning) << 2 << "Odpowiedź 2 jest pusta.";
        QTest::newRow("right equals wrong") << "Pytanie?*Kos*kos *sikora*1" << int(Check::Error) << 2 << "Odpowiedzi 1 i 2 są takie same.";
        QTest::newRow("two wrong equal") << "Pytanie?*struś*kos*Kos*1" << int(Check::Warning) << 3 << "Odpowiedzi 2 i 3 są takie same.";
        QTest::newRow("not in 1250") << "Pytanie?*鳥*kos*sikora*1" << int(Check::Error) << 1 << "Odpowiedź 1: znak „鳥”";
        QTest::newRow("tab pasted") << "Pytanie?*struś*kos\t*sikora*1" << int(Check::Error) << 2
                                    << "W odpowiedzi 2, po „kos”: tabulator. Usuń go";
        QTest::newRow("bell") << "Ile\anóg?*struś*kos*sikora*1" << int(Check::Error) << 0 << "W pytaniu, po „Ile”: niewidoczny znak";
        QTest::newRow("UTF-8 read as 1250") << decodeCp1250(QStringLiteral("Gdzie żyje żubr?*las*morze*góry*1").toUtf8())
                                            << int(Check::Error) << 0 << "Pytanie wygląda na tekst w UTF-8";
        QTest::newRow("too long") << QString(190, u'x') + "*aaaa*b*c*1" << int(Check::Error) << -1
                                  << "Pytanie z odpowiedziami ma 201 znaków; quiz czyta najwyżej 200.";
    }
    void checks()
    {
        QFETCH(QString, record);
        QFETCH(int, level);
        QFETCH(int, field);
        QFETCH(QString, message);
        const QStringList f = record.split(u'*');
        const QList<packing::QuestionCheck> got = packing::checkQuestion({ f[0], { f[1], f[2], f[3] }, f[4].toInt() });
        if (level < 0) {
            QVERIFY(got.isEmpty());
            return;
        }
        QVERIFY(!got.isEmpty());
        QCOMPARE(int(got[0].level), level);
        QCOMPARE(got[0].field, field);
        QVERIFY2(got[0].message.startsWith(message), qPrintable(got[0].message));
    }

    // A "*" typed into a field can't go into the file; the set check names
    // the question and saving is refused.
    void starInAFieldStopsSaving()
    {
        SetDocument doc;
        doc.questions()->addQuestions(questions(10));
        QVERIFY(questionErrors(doc).isEmpty());
        QVERIFY(questionSetChecks(doc).isEmpty());
        doc.questions()->setField(6, 3, QStringLiteral("2*2"));
        int first = -1;
        const QStringList errors = questionErrors(doc, &first);
        QCOMPARE(first, 6);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(QStringLiteral("Pytanie 7: Odpowiedź 3 zawiera „*”")), qPrintable(errors[0]));
        doc.questions()->removeQuestions({ 6 });
        const QList<Check> set = questionSetChecks(doc);
        QCOMPARE(set.size(), 1);
        QVERIFY(set[0].message.startsWith(QStringLiteral("Zestaw ma 9 pytań.")));
    }

    // Questions typed into an opened set are saved into it as Windows-1250
    // records, the pictures byte for byte, and come back when it is opened.
    void questionsRoundTripThroughASet()
    {
        QTemporaryDir tmp;
        PakWriter pak;
        const QByteArray picture = encodeJpeg(QImage(QSize(384, 256), QImage::Format_RGB888), 77);
        (void)pak.add("Teksty.txt", *encodeCp1250(QStringLiteral("10000000000 LIS - rudy ssak drapieżny\r\n")));
        (void)pak.add("Im1.jpg", picture);
        const QString path = tmp.filePath("Las.dat");
        QVERIFY(writeFile(path, pak.build()));

        SetDocument doc;
        auto opened = readSetFile(path);
        QVERIFY(opened.ok());
        loadIntoDocument(doc, *opened, path);
        QCOMPARE(doc.questions()->count(), 0);
        doc.questions()->addQuestions(questions(12));
        doc.questions()->setField(0, 0, QStringLiteral("Gdzie śpi sowa?"));
        QString error;
        QVERIFY2(saveSetFile(doc, path, &error), qPrintable(error));

        TVfsPAK archive;
        QVERIFY(archive.Open(path, fmOpenRead).value());
        QCOMPARE(archive.Extract("Im1.jpg").value(), picture);
        const QByteArray records = archive.Extract(QuestionsMember).value();
        QVERIFY(records.startsWith(*encodeCp1250(QStringLiteral("Gdzie śpi sowa?*tak*nie*nie wiem*2\r\n"))));
        QCOMPARE(records.count("\r\n"), 12);
        archive.Close();

        SetDocument again;
        auto reopened = readSetFile(path);
        QVERIFY(reopened.ok() && reopened->problems.isEmpty());
        loadIntoDocument(again, *reopened, path);
        QCOMPARE(again.questions()->records(), doc.questions()->records());
        QCOMPARE(again.count(), 1);
        QVERIFY(reopened->extraFiles.isEmpty());
        QVERIFY(!again.isModified());
    }

    // A set of questions alone saves without a caption file and opens again.
    void setOfQuestionsAlone()
    {
        QTemporaryDir tmp;
        SetDocument doc;
        QCOMPARE(hasErrors(setChecks(doc)), true); // an empty set can't be saved
        doc.questions()->addQuestions(questions(10));
        QVERIFY(!hasErrors(setChecks(doc)));
        const QString path = tmp.filePath("Quiz.dat");
        QString error;
        QVERIFY2(saveSetFile(doc, path, &error), qPrintable(error));
        TVfsPAK archive;
        QVERIFY(archive.Open(path, fmOpenRead).value());
        QCOMPARE(archive.Names(), QStringList { QuestionsMember });
        auto reopened = readSetFile(path);
        QVERIFY(reopened.ok());
        QCOMPARE(reopened->questions, questions(10));
        QVERIFY(reopened->pictures.isEmpty());
    }

    // Spreadsheets saved as CSV by two common programs, made by hand as
    // they write them: LibreOffice Calc (UTF-8, commas, quotes only where
    // needed) and a Polish Excel (Windows-1250, semicolons, CR LF, empty
    // columns at the right end).
    void importSpreadsheets_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("quoted"); // a record with a quoted field, as it comes in
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("Calc") << "calc-utf8-przecinki.csv" << 5
                              << "Co je wiewiórka, gdy zima?*orzechy*ryby*trawę, liście*1"
                              << QStringList { "wiersz 5: numer dobrej odpowiedzi „5” nie jest 1, 2 ani 3",
                                     "wiersz 7: brakuje kolumn: jest 3 z 5 (pytanie, trzy odpowiedzi, numer dobrej)" };
        QTest::newRow("Excel") << "excel-1250-sredniki.csv" << 5
                               << "Ile lat żyje żółw?*kilka*nawet 150; czasem więcej*tydzień*2"
                               << QStringList { "wiersz 8: numer dobrej odpowiedzi „x” nie jest 1, 2 ani 3" };
    }
    void importSpreadsheets()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(QString, quoted);
        QFETCH(QStringList, refused);
        auto imported = importQuestionFile(fixture(file));
        QVERIFY(imported.ok());
        QCOMPARE(imported->refused, refused);
        QCOMPARE(imported->questions.size(), count);
        QStringList records;
        for (const QuestionFields& q : imported->questions)
            records.append(questionRecord(q));
        QVERIFY2(records.contains(quoted), qPrintable(records.join('\n')));
        QVERIFY(!records.first().startsWith(QStringLiteral("Pytanie")));
    }

    void importOtherForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("bank format, 1250")
            << *encodeCp1250(QStringLiteral("Który ptak nie lata? * struś*wróbel*sikora*1\r\n\r\nZły*wiersz\r\n"))
            << "pytania.txt" << QStringList { "Który ptak nie lata?*struś*wróbel*sikora*1" }
            << QStringList { "wiersz 3: brakuje pola: jest 2 z 5 (pytanie*odpowiedź 1*odpowiedź 2*odpowiedź 3*numer dobrej)" };
        QTest::newRow("tabs, no header")
            << QByteArray("Ile n\xC3\xB3g ma kot?\t2\t4\t6\t2\nCo \"mruczy\"?\tkot\tpies\tryba\t1\n") << "arkusz.txt"
            << QStringList { "Ile nóg ma kot?*2*4*6*2", "Co \"mruczy\"?*kot*pies*ryba*1" } << QStringList {};
        QTest::newRow("star in a cell")
            << QByteArray("2*2?;4;5;6;1\n") << "a.csv" << QStringList {}
            << QStringList { "wiersz 1: znak „*” wewnątrz pola: pól jest 6 zamiast 5, a „*” tylko je rozdziela" };
    }
    void importOtherForms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QStringList, records);
        QFETCH(QStringList, refused);
        auto imported = importQuestions(bytes, name);
        QVERIFY(imported.ok());
        QStringList got;
        for (const QuestionFields& q : imported->questions)
            got.append(questionRecord(q));
        QCOMPARE(got, records);
        QCOMPARE(imported->refused, refused);
    }
};

QTEST_MAIN(TestEditorQuestions)
#include "tst_editor_questions.moc"
