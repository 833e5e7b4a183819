// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassResults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;

namespace {

// Checks the path from single result records to what a teacher reads: the class summary, the list
// of sets, the scan of a results folder and the CSV export. Small helpers build quiz and game
// records in memory, which go straight into summarise or resultsSets, or through formatResults
// into files that scanResultsFolder reads back. The helpers share this set name and checksum by
// default, so wholeSet lets their records through unless a test gives others. Each test makes its
// own records and folders and needs no other test to have run.
const QString kSet = QStringLiteral("Ptaki nad Biebrzą");
const QString kSum = QStringLiteral("3f2a9c10");

// One answer as the tests write it: "question=answer+" is right, "question=answer-"
// wrong, "question=" a time-out.
QuestionResult answer(const QString& written, double seconds = 4)
{
    const QString question = written.section(u'=', 0, 0);
    // Takes everything after the first "=". "Pająk=6-" becomes question "Pająk", answer "6",
    // wrong, after 4 seconds.
    QString chosen = written.section(u'=', 1);
    // A time-out has neither an answer nor a time, so it must leave before the mark is looked for.
    if (chosen.isEmpty())
        return { question, {}, false, std::nullopt };
    const bool right = chosen.endsWith(u'+');
    // Drops the last character whatever it is, so a written answer has to end in "+" or "-".
    chosen.chop(1);
    return { question, chosen, right, seconds };
}

// A quiz series played at 9:00 on the given day of January 2027. Pass std::nullopt as the number
// for a pupil who gave none; the last two arguments are for tests that need another set or another
// version of it.
ResultRecord series(int day, const QString& computer, std::optional<int> number, int grade, const QStringList& answers,
                    const QString& set = kSet, const QString& sum = kSum)
{
    ResultRecord r;
    r.kind = ResultKind::Quiz;
    r.activity = QStringLiteral("Sprawdź, ile wiesz");
    r.when = QDateTime(QDate(2027, 1, day), QTime(9, 0));
    r.computer = computer;
    r.setName = set;
    r.setChecksum = sum;
    r.registerNumber = number;
    r.grade = grade;
    for (const QString& a : answers)
        r.questions.append(answer(a));
    return r;
}

// A picture game on a fixed day, computer and set. It carries no grade, questions or register
// number, so only the animal and region parts of a summary have something to count.
ResultRecord game(ResultKind kind, const QString& animal, bool solved, const QStringList& wrong = {}, const QStringList& missed = {})
{
    ResultRecord r;
    r.kind = kind;
    r.when = QDateTime(QDate(2027, 1, 4), QTime(10, 0));
    r.computer = QStringLiteral("PC-1");
    r.setName = kSet;
    r.setChecksum = kSum;
    r.animal = animal;
    r.solved = solved;
    r.gameSeconds = 30;
    r.regionsWrong = wrong;
    r.regionsMissed = missed;
    return r;
}

// The two dates and the computer list stay empty, which leaves those limits open; name and
// checksum still have to match.
ResultsFilter wholeSet()
{
    return ResultsFilter { kSet, kSum, {}, {}, {} };
}

// A failed QVERIFY returns from this helper only: the test is marked as failed but its body runs
// on. The file is closed on return, so a scan afterwards sees all the bytes.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in "_data" supplies the rows for the
// one it is named after. The class is declared in a .cpp file, so its moc output is included at
// the end.
class TestClassResults : public QObject {
    Q_OBJECT

private slots:
    void questionsComeWorstFirstWithTheCommonWrongAnswer()
    {
        const QList<ResultRecord> records {
            series(4, "PC-1", 3, 5, { "Bocian=Afryka+", "Pająk=6-", "Struś=struś+" }),
            series(4, "PC-2", 7, 2, { "Bocian=Azja-", "Pająk=6-", "Struś=" }),
            series(4, "PC-3", std::nullopt, 3, { "Bocian=Afryka+", "Pająk=10-", "Struś=struś+" }),
        };
        const ClassSummary s = summarise(records, wholeSet());
        QCOMPARE(s.series, 3);
        QCOMPARE(s.questions.size(), 3);
        // Pająk: 0 of 3, Struś: 2 of 3 (one time-out), Bocian: 2 of 3 but
        // all answered in time come after as equals keep their first order.
        QCOMPARE(s.questions[0].question, QStringLiteral("Pająk"));
        QCOMPARE(s.questions[0].answered, 3);
        QCOMPARE(s.questions[0].right, 0);
        QCOMPARE(s.questions[0].commonWrong, QStringLiteral("6"));
        // "6" was chosen twice and "10" once, so the commoner wrong answer is reported with its
        // own count, not with all three mistakes.
        QCOMPARE(s.questions[0].commonWrongCount, 2);
        QCOMPARE(s.questions[1].question, QStringLiteral("Bocian"));
        QCOMPARE(s.questions[2].question, QStringLiteral("Struś"));
        QCOMPARE(s.questions[2].timedOut, 1);
        QCOMPARE(s.questions[2].right, 2);
        QCOMPARE(s.questions[2].commonWrong, QString()); // a time-out chose nothing
        // Two answers of 4 seconds each. Had the time-out counted as zero seconds, the average
        // would be about 2.7.
        QCOMPARE(s.questions[2].averageSeconds, 4.0);
        // Position 0 stands for grade 1 and position 5 for grade 6, so grades 5, 2 and 3 fill
        // positions 4, 1 and 2.
        QCOMPARE(s.grades, (std::array<int, 6> { 0, 1, 1, 0, 1, 0 }));
    }

    void pupilsAreTheirRegisterNumbersOnly()
    {
        const QList<ResultRecord> records {
            series(4, "PC-1", 7, 2, { "Bocian=Azja-", "Pająk=6-" }),
            series(5, "PC-4", 7, 5, { "Bocian=Afryka+", "Pająk=6-" }),
            series(5, "PC-2", 3, 6, { "Bocian=Afryka+", "Pająk=8+" }),
            series(5, "PC-3", std::nullopt, 1, { "Bocian=Azja-", "Pająk=6-" }),
        };
        const ClassSummary s = summarise(records, wholeSet());
        // The series without a number makes no pupil of its own. Number 3 comes before 7 although
        // 7 is met first in the records.
        QCOMPARE(s.pupils.size(), 2);
        QCOMPARE(s.pupils[0].number, 3);
        QCOMPARE(s.pupils[0].series, 1);
        QVERIFY(s.pupils[0].oftenWrong.isEmpty());
        QCOMPARE(s.pupils[1].number, 7);
        QCOMPARE(s.pupils[1].series, 2);
        // Grades 2 and 5 on two days and two computers belong to the same number: (2 + 5) / 2 =
        // 3.5.
        QCOMPARE(s.pupils[1].averageGrade, 3.5);
        // Pupil 7 got "Pająk" wrong twice and "Bocian" once, and the more frequent mistake leads.
        QCOMPARE(s.pupils[1].oftenWrong, (QStringList { "Pająk", "Bocian" }));
    }

    void filterTakesTheSetTheDaysAndTheComputers_data()
    {
        QTest::addColumn<ResultsFilter>("filter");
        QTest::addColumn<int>("series");
        const QList<QDate> none;
        QTest::newRow("the whole set") << wholeSet() << 4;
        // Both ends of the range are included: the same date twice takes the two series of 5
        // January.
        QTest::newRow("one day") << ResultsFilter { kSet, kSum, QDate(2027, 1, 5), QDate(2027, 1, 5), {} } << 2;
        QTest::newRow("from a day on") << ResultsFilter { kSet, kSum, QDate(2027, 1, 5), {}, {} } << 3;
        QTest::newRow("up to a day") << ResultsFilter { kSet, kSum, {}, QDate(2027, 1, 4), {} } << 1;
        QTest::newRow("two computers") << ResultsFilter { kSet, kSum, {}, {}, { "PC-1", "PC-2" } } << 2;
        // The checksum must match as well as the name: this takes just the one record that the
        // whole-set row leaves out. The next row has the right checksum but another name and finds
        // nothing.
        QTest::newRow("the same name, other questions") << ResultsFilter { kSet, "00000000", {}, {}, {} } << 1;
        QTest::newRow("another set") << ResultsFilter { "Zestaw nr 1", kSum, {}, {}, {} } << 0;
    }
    void filterTakesTheSetTheDaysAndTheComputers()
    {
        QFETCH(ResultsFilter, filter);
        // This local variable hides the helper function of the same name, hence the "::" in the
        // calls below.
        QFETCH(int, series);
        const QList<ResultRecord> records {
            ::series(4, "PC-1", 1, 5, { "Bocian=Afryka+" }),
            ::series(5, "PC-2", 2, 5, { "Bocian=Afryka+" }),
            ::series(5, "PC-3", 3, 5, { "Bocian=Afryka+" }),
            ::series(6, "PC-3", 4, 5, { "Bocian=Afryka+" }),
            ::series(6, "PC-3", 4, 5, { "Bocian=Afryka+" }, kSet, "00000000"),
        };
        QCOMPARE(summarise(records, filter).series, series);
    }

    void setsOfTheSameNameAreToldApart()
    {
        const QList<ResultRecord> records {
            series(4, "PC-1", 1, 5, { "A=a+" }),
            series(6, "PC-1", 1, 5, { "A=a+" }, kSet, "00000000"),
            series(5, "PC-2", 1, 5, { "A=a+" }),
            series(5, "PC-2", 1, 5, { "A=a+" }, QStringLiteral("Zestaw nr 1"), "11111111"),
        };
        const QList<ResultsSet> sets = resultsSets(records);
        // Four records make three sets: the first and third share both name and checksum and are
        // joined, on 4 and 5 January.
        QCOMPARE(sets.size(), 3);
        QCOMPARE(sets[0].name, kSet);
        QCOMPARE(sets[0].checksum, QStringLiteral("00000000")); // the newer first
        QCOMPARE(sets[1].files, 2);
        QCOMPARE(sets[1].first, QDate(2027, 1, 4));
        QCOMPARE(sets[1].last, QDate(2027, 1, 5));
        const QStringList labels = resultsSetLabels(sets);
        // A name shared by two sets gets the checksum and last day added to its label; a name that
        // occurs once stands alone.
        QCOMPARE(labels[0], QStringLiteral("Ptaki nad Biebrzą (wersja 00000000, do 6.01.2027)"));
        QCOMPARE(labels[2], QStringLiteral("Zestaw nr 1"));
        QCOMPARE(resultsComputers(records), (QStringList { "PC-1", "PC-2" }));
    }

    void pictureGamesGiveTheAnimalsAndRegionsMissed()
    {
        const QList<ResultRecord> records {
            game(ResultKind::Recognise, "LIS", false),
            game(ResultKind::Recognise, "LIS", true),
            game(ResultKind::Recognise, "ŻUBR", false),
            game(ResultKind::Puzzle, "LIS", true),
            game(ResultKind::Continents, "KANGUR", false, { "Afryka" }, { "Australia" }),
            game(ResultKind::Continents, "LEW", false, { "Afryka", "Azja" }, {}),
        };
        const ClassSummary s = summarise(records, wholeSet());
        QCOMPARE(s.games, 6);
        QCOMPARE(s.series, 0);
        // The three animals missed in their only game come before "LIS", missed in one of two.
        // "KANGUR" stands ahead of "ŻUBR" although it was played later.
        QCOMPARE(s.animals[0].animal, QStringLiteral("KANGUR"));
        QCOMPARE(s.animals[2].animal, QStringLiteral("ŻUBR"));
        QCOMPARE(s.animals[3].animal, QStringLiteral("LIS"));
        QCOMPARE(s.animals[3].kind, ResultKind::Recognise);
        // Each kind of game counts apart: "LIS" was also in a puzzle, yet that is not added here.
        QCOMPARE(s.animals[3].played, 2);
        QCOMPARE(s.animals[3].missed, 1);
        QCOMPARE(s.regions.size(), 3);
        QCOMPARE(s.regions[0].region, QStringLiteral("Afryka"));
        // "Afryka" was marked wrongly in both continent games. "Australia" was left out once,
        // which is counted in a separate field from wrong marks.
        QCOMPARE(s.regions[0].wrong, 2);
        QCOMPARE(s.regions[1].region, QStringLiteral("Australia"));
        QCOMPARE(s.regions[1].missed, 1);
    }

    void brokenFilesAreSkippedAndCountedAndTheFolderIsLeftAlone()
    {
        QTemporaryDir dir;
        const QByteArray good = formatResults(series(4, "PC-1", 3, 5, { "Bocian=Afryka+" }));
        write(dir.filePath("wyniki-1.txt"), good);
        write(dir.filePath("wyniki-2.txt"), good.left(good.size() / 2)); // cut while copied
        write(dir.filePath("wyniki-3.txt"), QByteArray("lumora-wyniki: 9\n")); // a later program
        write(dir.filePath("wyniki-4.txt"), QByteArray(MaxResultsFileBytes + 10, 'x')); // enormous
        write(dir.filePath("wyniki-5.txt"), QByteArray("\x00\x01\x02\xff", 4)); // not text at all
        write(dir.filePath("wyniki-6.txt.Ab12Cd"), good); // a write under way
        write(dir.filePath("notatki.txt"), "lista uczniów"); // the teacher's own file
        QVERIFY(QDir().mkpath(dir.filePath("wyniki-7.txt"))); // a folder of that name
        // Hidden entries are listed too, so a temporary file left by the scan would show in the
        // comparison at the end.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        QList<int> progress;
        const ResultsScan scan = scanResultsFolder(dir.path(), [&](int done, int) { progress.append(done); });
        QCOMPARE(scan.records.size(), 1);
        // Files 2 to 5 are skipped and counted. The unfinished copy, the teacher's notes and the
        // folder are not taken for results at all, so progress ends at 5, not 8.
        QCOMPARE(scan.skipped, 4);
        QVERIFY(scan.problem.isEmpty());
        QCOMPARE(progress.last(), 5);
        QCOMPARE(skippedFilesText(scan.skipped), QStringLiteral("Pominięto 4 pliki, których nie da się odczytać."));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }

    void skippedFilesAreCountedInPolish_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // No skipped files means no sentence. Polish has one form for 1, another for numbers
        // ending in 2 to 4 and a third for the rest; 12 to 14 take the third, which is why both 12
        // and 22 are tried.
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1 << "Pominięto 1 plik, którego nie da się odczytać.";
        QTest::newRow("three") << 3 << "Pominięto 3 pliki, których nie da się odczytać.";
        QTest::newRow("twelve") << 12 << "Pominięto 12 plików, których nie da się odczytać.";
        QTest::newRow("twenty-two") << 22 << "Pominięto 22 pliki, których nie da się odczytać.";
    }
    void skippedFilesAreCountedInPolish()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(skippedFilesText(n), text);
    }

    void aMissingFolderIsSaid()
    {
        // A folder that cannot be found is told through the problem text, so it differs from one
        // that merely holds no results.
        const ResultsScan scan = scanResultsFolder(QStringLiteral("/nonexistent/wyniki"));
        QVERIFY(scan.records.isEmpty());
        QVERIFY(scan.problem.contains(QStringLiteral("nie ma takiego folderu")));
    }

    void cancelledReadingStops()
    {
        QTemporaryDir dir;
        const QByteArray good = formatResults(series(4, "PC-1", 3, 5, { "A=a+" }));
        for (int i = 0; i < 120; ++i)
            write(dir.filePath(QStringLiteral("wyniki-%1.txt").arg(i)), good);
        std::atomic_bool cancel = false;
        // The progress callback raises the flag once 50 files are done, while the scan holds a
        // pointer to it. The flag therefore has to outlive the call.
        const ResultsScan scan = scanResultsFolder(dir.path(), [&](int done, int) { cancel = done >= 50; }, &cancel);
        QVERIFY(scan.cancelled);
        // Only fewer than 120 is asked for, so the scan need not stop at exactly the fiftieth
        // file.
        QVERIFY(scan.records.size() < 120);
    }

    void csvOpensInPolishSpreadsheets()
    {
        const QList<ResultRecord> records {
            series(4, "PC-1", 3, 5, { "Ile nóg ma pająk; a ile owad?=6-", "Bocian=Afryka+" }),
        };
        const QByteArray csv = summaryCsv(summarise(records, wholeSet()), QStringLiteral("Ptaki nad Biebrzą, 4.01.2027"));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // Skips the three bytes of the UTF-8 byte order mark, which would otherwise be part of the
        // first line.
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines[0], QStringLiteral("Ptaki nad Biebrzą, 4.01.2027"));
        QCOMPARE(lines[2], QStringLiteral("Pytanie;Odpowiedzi;Dobrze;Dobrze (%);Czas minął;Najczęstsza zła odpowiedź;Ile razy;Średni czas (s)"));
        // The question contains the separator ";" and so is put in quotes. The rest reads: 1
        // answer, 0 right, 0 percent, 0 time-outs, "6" chosen once, 4 seconds with a decimal
        // comma.
        QCOMPARE(lines[3], QStringLiteral("\"Ile nóg ma pająk; a ile owad?\";1;0;0;0;6;1;4,0"));
        // The pupil's row is looked for anywhere in the file: number 3, one series, average 5,0
        // and the question answered wrongly.
        QVERIFY(lines.contains(QStringLiteral("3;1;5,0;\"Ile nóg ma pająk; a ile owad?\"")));
    }
};

// Nothing here needs a window, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(TestClassResults)
#include "tst_class_results.moc"
