// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ResultsFile.h"
#include "data/ResultsOutbox.h"
#include "data/ResultsRecorder.h"
#include "support/FilePermissions.h"

#include <QDir>
#include <QSemaphore>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

// Follows a result from the record in memory to a file in a shared folder. The first tests turn a
// ResultRecord into text and back and feed the parser damaged files. The next ones cover file
// names and checksums. ResultsOutbox is then tested with a share that is absent, present or
// read-only, and ResultsRecorder, which puts each record into the outbox and delivers in the
// background. The last test starts twenty results_writer processes that share one folder. The
// recorder tests call waitForDeliveries before they look at the share, since record() doesn't wait
// for it.
Q_DECLARE_METATYPE(lumora::ResultRecord)

namespace {

// A fixed offset of one hour from UTC makes the value the same on any machine. The file name test
// expects this clock time, 130512.
const QDateTime kWhen(QDate(2027, 1, 4), QTime(13, 5, 12), QTimeZone(3600));

// The sample that most tests start from: a right answer, a wrong one with a semicolon in it, and a
// time-out, which has an empty answer and no seconds. The rows of damaged files find and replace
// pieces of its text, such as "ocena: 4" or "sekundy: 3.4". Whoever changes a value here must
// change them too: a replace that finds nothing leaves a good file.
ResultRecord quizSeries()
{
    ResultRecord r;
    r.kind = ResultKind::Quiz;
    r.activity = QStringLiteral("Sprawdź, ile wiesz");
    r.when = kWhen;
    r.computer = QStringLiteral("SALA-12");
    r.setName = QStringLiteral("Ptaki nad Biebrzą");
    r.setChecksum = contentChecksum({ QStringLiteral("Który ptak nie lata?*struś*wróbel*sikora*1") });
    r.registerNumber = 12;
    r.grade = 4;
    r.questions = {
        { QStringLiteral("Który ptak nie lata?"), QStringLiteral("struś"), true, 3.4 },
        { QStringLiteral("Gdzie zimuje bocian?"), QStringLiteral("w Polsce; w lesie"), false, 8.0 },
        { QStringLiteral("Ile nóg ma pająk?"), QString(), false, std::nullopt },
    };
    return r;
}

QByteArray fileText(const QStringList& lines)
{
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// Hidden files are listed too, so a temporary left under a dotted name would spoil the counts.
// Sorting by name lets tests compare whole lists.
QStringList resultFiles(const QString& folder)
{
    return QDir(folder).entryList({ QStringLiteral("*") }, QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestResults : public QObject {
    Q_OBJECT

private slots:
    void recordsComeBackAsWritten_data()
    {
        // QFETCH can carry a ResultRecord because of the Q_DECLARE_METATYPE above.
        QTest::addColumn<ResultRecord>("record");
        QTest::newRow("quiz with a time-out and a register number") << quizSeries();

        ResultRecord noNumber = quizSeries();
        // No number at all must come back as no number, not as 0.
        noNumber.registerNumber.reset();
        QTest::newRow("quiz without a register number") << noNumber;

        ResultRecord puzzle;
        puzzle.kind = ResultKind::Puzzle;
        puzzle.activity = QStringLiteral("Puzzle");
        puzzle.when = kWhen;
        puzzle.computer = QStringLiteral("SALA-01");
        puzzle.setName = QStringLiteral("Zestaw nr 1");
        puzzle.setChecksum = QStringLiteral("0badf00d");
        puzzle.animal = QStringLiteral("ŻYRAFA");
        puzzle.solved = true;
        puzzle.gameSeconds = 54.0;
        QTest::newRow("puzzle") << puzzle;

        // Copied from the puzzle, so the animal and the game's seconds are checked for this kind
        // as well.
        ResultRecord recognise = puzzle;
        recognise.kind = ResultKind::Recognise;
        recognise.activity = QStringLiteral("Rozpoznaj to zwierzę");
        recognise.solved = false;
        recognise.tilesUncovered = 7;
        QTest::newRow("recognition game") << recognise;

        // Taken from the puzzle and not from the recognition game, so tilesUncovered stays unset.
        ResultRecord map = puzzle;
        map.kind = ResultKind::Continents;
        map.activity = QStringLiteral("Zwierzęta na kontynentach");
        map.solved = false;
        map.regionsWrong = QStringList { QStringLiteral("Australia"), QStringLiteral("Ameryka Północna") };
        map.regionsMissed = QStringList { QStringLiteral("Azja") };
        QTest::newRow("continents with regions wrong and missed") << map;
    }
    void recordsComeBackAsWritten()
    {
        QFETCH(ResultRecord, record);
        const QByteArray bytes = formatResults(record);
        Result<ResultRecord> back = parseResults(bytes);
        // The error is read only if there is one: a sound result has no message to ask for.
        QVERIFY2(back.ok(), qPrintable(back ? QString() : back.error().message));
        QCOMPARE(back.value(), record);
        // One field a line, readable by other tools: every line is "key: value".
        for (const QByteArray& line : bytes.split('\n'))
            QVERIFY(line.isEmpty() || line.contains(": "));
    }

    void aQuizFileReadsAsDocumented()
    {
        const QByteArray bytes = formatResults(quizSeries());
        // The version comes first and the kind second; the rows with bad files build on this
        // order.
        QVERIFY(bytes.startsWith("lumora-wyniki: 1\nrodzaj: quiz\n"));
        QVERIFY(bytes.contains("\nnumer: 12\nocena: 4\npytanie: Który ptak nie lata?\nodpowiedz: struś\ndobrze: tak\nsekundy: 3.4\n"));
        // A time-out keeps all four lines of its question: the answer is empty after "odpowiedz: "
        // and words stand in place of the seconds.
        QVERIFY(bytes.contains("\nodpowiedz: \ndobrze: nie\nsekundy: czas minął\n"));
    }

    void textsWithLineBreaksStayOnOneLine()
    {
        ResultRecord r = quizSeries();
        // Left as it is, the break would start a new line, "zobaczysz: tak", that looks like a
        // field of its own.
        r.questions[0].question = QStringLiteral("Który ptak\nnie lata?\r\nzobaczysz: tak");
        Result<ResultRecord> back = parseResults(formatResults(r));
        QVERIFY(back.ok());
        QCOMPARE(back->questions.size(), 3);
        // Each CR and each LF becomes one blank, so CR LF leaves two.
        QCOMPARE(back->questions[0].question, QStringLiteral("Który ptak nie lata?  zobaczysz: tak"));
    }

    void badFilesAreRefusedWithTheirReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = formatResults(quizSeries());
        QTest::newRow("empty") << QByteArray() << "to nie jest plik wyników";
        QTest::newRow("another program's text") << QByteArray("Hello\n") << "to nie jest plik wyników";
        QTest::newRow("another version") << QByteArray("lumora-wyniki: 2\nrodzaj: quiz\n") << "innej wersji (2)";
        // The first "dobrze: nie" belongs to the second question. The cut leaves that question
        // with its answer but no verdict, after a complete first one.
        QTest::newRow("cut in the middle of a question") << good.left(good.indexOf("dobrze: nie")) << "bez oceny odpowiedzi";
        // The grade is still there, as it stands before the questions; what is missing is the
        // questions.
        QTest::newRow("cut before the questions") << good.left(good.indexOf("pytanie:")) << "bez oceny albo bez pytań";
        // The bytes FF and FE can't occur in UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("lumora-wyniki: 1\nzestaw: \xff\xfe\n") << "UTF-8";
        // The literal is split because "b" is a hex digit: in one piece "\x07b" would be read as a
        // single escape.
        QTest::newRow("a control character") << QByteArray("lumora-wyniki: 1\nzestaw: a\x07" "b\n") << "znak sterujący";
        // Lines are counted from 1, the version line included.
        QTest::newRow("a line with no colon") << QByteArray("lumora-wyniki: 1\nrodzaj quiz\n") << "wiersz 2: brak dwukropka";
        QTest::newRow("unknown kind") << fileText({ "lumora-wyniki: 1", "rodzaj: szachy" }) << "nieznany rodzaj";
        QTest::newRow("bad date") << fileText({ "lumora-wyniki: 1", "rodzaj: quiz", "czas: wczoraj" }) << "zła data";
        // ISO 8601 lets 24:00 stand for midnight at the end of a day, so this is the first moment
        // of the year 10000, which four digits can't hold.
        QTest::newRow("midnight after the last day of 9999")
            << fileText({ "lumora-wyniki: 1", "rodzaj: puzzle", "czas: 9999-12-31T24:00:00", "dobrze: tak" }) << "zła data";
        QTest::newRow("grade 7") << QByteArray(good).replace("ocena: 4", "ocena: 7") << "ocena poza 1–6";
        QTest::newRow("register number 41") << QByteArray(good).replace("numer: 12", "numer: 41") << "poza 1–40";
        QTest::newRow("negative seconds") << QByteArray(good).replace("sekundy: 3.4", "sekundy: -3") << "zły czas";
        // Unlike a stray grade, which a game's file may carry, a question in a game refuses the
        // file.
        QTest::newRow("a question in a game")
            << fileText({ "lumora-wyniki: 1", "rodzaj: puzzle", "czas: 2027-01-04T10:00:00", "pytanie: x" }) << "pytanie poza quizem";
        // "dobrze" is the line left out: a game's file must say whether it was solved.
        QTest::newRow("a game without its result")
            << fileText({ "lumora-wyniki: 1", "rodzaj: puzzle", "czas: 2027-01-04T10:00:00", "zwierze: LIS" }) << "gra bez wyniku";
        // The blanks alone fill the limit, so the good text in front of them puts the file over
        // it.
        QTest::newRow("enormous") << good + QByteArray(MaxResultsFileBytes, ' ') << "za duży";
        QTest::newRow("an endless line") << QByteArray(good).replace("zestaw: Ptaki", "zestaw: " + QByteArray(5000, 'x')) << "za długi";
        QByteArray many = good;
        // The good file already holds three questions, so the total ends up three over
        // MaxResultQuestions.
        for (int i = 0; i < MaxResultQuestions; ++i)
            many += "pytanie: p\nodpowiedz: a\ndobrze: tak\nsekundy: 1.0\n";
        QTest::newRow("too many questions") << many << "za dużo pytań";
    }
    void badFilesAreRefusedWithTheirReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Result<ResultRecord> r = parseResults(bytes);
        QVERIFY(!r.ok());
        // Checking the reason and not just the refusal shows that the row failed for the fault it
        // was made for.
        QVERIFY2(r.error().message.contains(reason), qPrintable(r.error().message));
    }

    void fieldsOfAnotherKindArePassedOver()
    {
        // A game carries no grade and a puzzle no regions, whatever a file says.
        const QByteArray bytes = fileText({ "lumora-wyniki: 1", "rodzaj: puzzle", "czas: 2027-01-04T10:00:00", "zwierze: LIS",
            "dobrze: tak", "ocena: 5", "niepotrzebnie: Azja", "odkryte: 3" });
        Result<ResultRecord> r = parseResults(bytes);
        QVERIFY(r.ok());
        QVERIFY(!r->grade);
        QVERIFY(r->regionsWrong.isEmpty());
        QVERIFY(!r->tilesUncovered);
        // Written and read once more, the record is unchanged, so nothing of the dropped fields
        // was kept inside it.
        QCOMPARE(parseResults(formatResults(r.value())).value(), r.value());
    }

    void fileNamesAreSafeAndTellComputersApart()
    {
        // The parts are date, time, computer and a number as eight hex digits, filled up with
        // zeros: 7 becomes 00000007.
        const QString a = resultsFileName(kWhen, QStringLiteral("SALA-12"), 0xa1b2c3d4);
        QCOMPARE(a, QStringLiteral("wyniki-20270104-130512-SALA-12-a1b2c3d4.txt"));
        QVERIFY(isResultsFileName(a));
        // A computer's name can't reach outside the folder or make a name
        // some file system refuses.
        const QString hostile = resultsFileName(kWhen, QStringLiteral("../../etc/Żółw:*?"), 7);
        // Dots, slashes, the Polish letters and ":*?" all go, which leaves "etc" and the "w" of
        // "Żółw". A hyphen stays, as in SALA-12.
        QCOMPARE(hostile, QStringLiteral("wyniki-20270104-130512-etcw-00000007.txt"));
        // If nothing of the name is left, "komputer" takes its place, so that part is not empty.
        QCOMPARE(resultsFileName(kWhen, QStringLiteral("..."), 7), QStringLiteral("wyniki-20270104-130512-komputer-00000007.txt"));
        // A results name with something after ".txt" doesn't count, so a half-written temporary
        // isn't taken for a result.
        QVERIFY(!isResultsFileName(QStringLiteral("wyniki-20270104-130512-SALA-12-a1b2c3d4.txt.Xy12Ab")));
        QVERIFY(!isResultsFileName(QStringLiteral("notatki.txt")));
    }

    void checksumTellsSetsOfTheSameNameApart()
    {
        const QStringList a { QStringLiteral("Który ptak nie lata?*struś*wróbel*sikora*1") };
        // The same question with two answers swapped and the key moved along: the right answer is
        // the same, but the checksum must differ.
        const QStringList b { QStringLiteral("Który ptak nie lata?*wróbel*struś*sikora*2") };
        QCOMPARE(contentChecksum(a), contentChecksum(a));
        QVERIFY(contentChecksum(a) != contentChecksum(b));
        QCOMPARE(contentChecksum(a).size(), 8);
        // The order of the records matters as little as their split: "ab" + "c" is not "a" + "bc".
        QVERIFY(contentChecksum({ "ab", "c" }) != contentChecksum({ "a", "bc" }));
    }

    void outboxDeliversWholeFilesAndKeepsWhatCannotGo()
    {
        QTemporaryDir dir;
        const QString outboxFolder = dir.filePath(QStringLiteral("Wyniki-do-wyslania"));
        const QString share = dir.filePath(QStringLiteral("udzial"));
        ResultsOutbox outbox(outboxFolder);
        // store() writes to the outbox only; the share doesn't even exist yet.
        QVERIFY(outbox.store(quizSeries(), QStringLiteral("wyniki-1.txt")).ok());
        QVERIFY(outbox.store(quizSeries(), QStringLiteral("wyniki-2.txt")).ok());

        // The share is not mounted: nothing goes, nothing is lost.
        ResultsOutbox::Delivery d = outbox.deliverTo(share);
        QCOMPARE(d.delivered, 0);
        QCOMPARE(d.waiting, 2);
        // The caller learns of the failure from problem, while waiting tells how many files are
        // still to go.
        QVERIFY(!d.problem.isEmpty());
        QCOMPARE(outbox.waiting(), (QStringList { "wyniki-1.txt", "wyniki-2.txt" }));

        // Mounted again: both go, whole, and leave the outbox.
        QVERIFY(QDir().mkpath(share));
        d = outbox.deliverTo(share);
        QCOMPARE(d.delivered, 2);
        QCOMPARE(d.waiting, 0);
        QVERIFY(outbox.waiting().isEmpty());
        // The names given to store() are kept on the share, and no other file is there beside
        // them.
        QCOMPARE(resultFiles(share), (QStringList { "wyniki-1.txt", "wyniki-2.txt" }));
        QFile f(share + QStringLiteral("/wyniki-2.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(parseResults(f.readAll()).value(), quizSeries());
    }

    void aFolderWithoutRightsKeepsTheResultsWaiting()
    {
        QTemporaryDir dir;
        const QString share = dir.filePath(QStringLiteral("udzial"));
        QVERIFY(QDir().mkpath(share));
        ResultsOutbox outbox(dir.filePath(QStringLiteral("out")));
        QVERIFY(outbox.store(quizSeries(), QStringLiteral("wyniki-1.txt")).ok());
        // Reading and entering are still allowed, so the folder looks present; just creating a
        // file in it fails.
        QFile::setPermissions(share, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        {
            // The guard covers this block alone, and ok() is checked first: if permissions weren't
            // obeyed, the delivery would go through and the test would prove nothing.
            ObeyFilePermissions obey;
            QVERIFY(obey.ok());
            const ResultsOutbox::Delivery d = outbox.deliverTo(share);
            QCOMPARE(d.delivered, 0);
            QVERIFY2(d.problem.contains(QStringLiteral("uprawnień")) || d.problem.contains(QStringLiteral("dostęp")), qPrintable(d.problem));
        }
        // Write permission comes back before the remaining checks, since QTemporaryDir must be
        // able to delete the folder even if one of them fails.
        QFile::setPermissions(share, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(outbox.waiting(), QStringList { "wyniki-1.txt" });
        QVERIFY(resultFiles(share).isEmpty());
    }

    void switchedOffRecordsNothing()
    {
        QTemporaryDir dir;
        const QString outboxFolder = dir.filePath(QStringLiteral("Wyniki-do-wyslania"));
        // The recorder gets a function and not a string, so it sees whatever this variable holds
        // when it asks.
        QString folder; // no "Wyniki=" line
        ResultsRecorder recorder;
        recorder.configure(outboxFolder, [&] { return folder; }, QStringLiteral("SALA-1"));
        QVERIFY(!recorder.isOn());
        recorder.record(quizSeries());
        recorder.deliverWaiting();
        QVERIFY(recorder.waitForDeliveries(5000));
        // With no folder set, not even the outbox is created, although a result was recorded and a
        // delivery asked for.
        QVERIFY(!QFileInfo::exists(outboxFolder));
    }

    void recordedResultReachesTheFolderAndWaitsWhileItIsGone()
    {
        QTemporaryDir dir;
        const QString outboxFolder = dir.filePath(QStringLiteral("Wyniki-do-wyslania"));
        const QString share = dir.filePath(QStringLiteral("udzial"));
        QVERIFY(QDir().mkpath(share));
        QString folder = share;
        ResultsRecorder recorder;
        recorder.configure(outboxFolder, [&] { return folder; }, QStringLiteral("SALA-1"));
        QVERIFY(recorder.isOn());

        ResultRecord r = quizSeries();
        // Date and computer are left blank for the recorder to fill in; both are checked in the
        // delivered file.
        r.when = {};
        r.computer.clear();
        recorder.record(r);
        QVERIFY(recorder.lastProblem().isEmpty());
        QVERIFY(recorder.waitForDeliveries(5000));
        QStringList files = resultFiles(share);
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].contains(QStringLiteral("-SALA-1-")));
        QFile f(share + u'/' + files[0]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        Result<ResultRecord> back = parseResults(f.readAll());
        QVERIFY(back.ok());
        QCOMPARE(back->computer, QStringLiteral("SALA-1"));
        QVERIFY(back->when.isValid());

        // The share goes away in the middle of the lesson: the next series
        // waits in the outbox and goes once the share is back.
        QVERIFY(QDir(share).removeRecursively());
        recorder.record(quizSeries());
        // True means that the delivery attempts are over, not that the files arrived. Hence the
        // look into the outbox on the next line.
        QVERIFY(recorder.waitForDeliveries(5000));
        QCOMPARE(ResultsOutbox(outboxFolder).waiting().size(), 1);
        QVERIFY(QDir().mkpath(share));
        recorder.deliverWaiting(); // as at the next start
        QVERIFY(recorder.waitForDeliveries(5000));
        QVERIFY(ResultsOutbox(outboxFolder).waiting().isEmpty());
        // One file, not two: the first went away with the removed folder.
        QCOMPARE(resultFiles(share).size(), 1);
    }

    void aHungShareNeverHoldsUpTheWindow()
    {
        QTemporaryDir dir;
        const QString outboxFolder = dir.filePath(QStringLiteral("out"));
        QString folder = dir.filePath(QStringLiteral("udzial"));
        ResultsRecorder recorder;
        recorder.configure(outboxFolder, [&] { return folder; }, QStringLiteral("SALA-1"));
        // A share that answers nothing until it is let go.
        QSemaphore share;
        // Atomic because the delivery runs on another thread than the test: record() returns while
        // it is blocked.
        std::atomic_int deliveries = 0;
        recorder.setDeliver([&](const QString&, const QString&) {
            ++deliveries;
            share.acquire();
        });
        for (int i = 0; i < 5; ++i)
            recorder.record(quizSeries());
        // Every series is kept at once, whatever the share does.
        QCOMPARE(ResultsOutbox(outboxFolder).waiting().size(), 5);
        QVERIFY(!recorder.waitForDeliveries(50));
        QCOMPARE(deliveries.load(), 1); // one delivery at a time, the others queued behind it
        // One permit lets the hanging round go, the other is for the round after it. If each
        // request had its own round, five would be needed and the wait below would time out.
        share.release(2);
        QVERIFY(recorder.waitForDeliveries(5000));
        QCOMPARE(deliveries.load(), 2); // the queued requests were taken in one more round
    }

    void twentyComputersWriteIntoOneFolderAtOnce()
    {
        QTemporaryDir dir;
        const QString share = dir.filePath(QStringLiteral("udzial"));
        QVERIFY(QDir().mkpath(share));
        constexpr int computers = 20;
        constexpr int seriesEach = 5;
        // The writer program has to lie in the same directory as this test.
        const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/results_writer");
        QList<QProcess*> processes;
        // All processes are started before the first is waited for, so that their writes overlap.
        for (int i = 0; i < computers; ++i) {
            auto* p = new QProcess(this);
            // Each gets its own outbox and computer name and shares just the target folder. The
            // writers stamp all records with the same second, so the names differ by computer and,
            // within one computer, by the number at the end.
            p->start(writer, { dir.filePath(QStringLiteral("out-%1").arg(i)), share, QStringLiteral("PC-%1").arg(i), QString::number(seriesEach) });
            processes.append(p);
        }
        for (QProcess* p : processes) {
            // Longer than the 30 seconds a writer gives its own deliveries, so a stuck one can
            // still end with its exit code 1.
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitCode(), 0);
        }
        const QStringList files = resultFiles(share);
        // 20 computers with 5 series each make 100 files; one overwritten by another would lower
        // the count.
        QCOMPARE(files.size(), computers * seriesEach);
        QSet<QString> seen;
        for (const QString& name : files) {
            QVERIFY2(isResultsFileName(name), qPrintable(name)); // no temporary left behind
            QFile f(share + u'/' + name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            Result<ResultRecord> r = parseResults(f.readAll());
            QVERIFY2(r.ok(), qPrintable(name));
            // Every series once: computer and series number together are unique.
            const QString key = r->computer + u'/' + r->questions[0].question;
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
        }
        // A file that was copied but not removed from its outbox would be sent again later.
        for (int i = 0; i < computers; ++i)
            QVERIFY(ResultsOutbox(dir.filePath(QStringLiteral("out-%1").arg(i))).waiting().isEmpty());
    }
};

// No window is needed, but a QCoreApplication is: applicationDirPath() and QProcess rely on it.
QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
