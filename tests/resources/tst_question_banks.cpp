// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Cp1250.h"
#include "resources/questions/QuestionBank.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <climits>

using namespace lumora;

namespace {

struct Bank
{
    const char *fileName;
    int firstId;
    int size;
};

const Bank banks[] = {
    {"bank_a.txt", BankAFirstId, BankASize},
    {"bank_b.txt", BankBFirstId, BankBSize},
};

bool isQuestionId(int id)
{
    for (const Bank &bank : banks) {
        if (id >= bank.firstId && id < bank.firstId + bank.size)
            return true;
    }
    return false;
}

QList<int> allQuestionIds()
{
    QList<int> ids;
    for (const Bank &bank : banks) {
        for (int id = bank.firstId; id < bank.firstId + bank.size; ++id)
            ids.append(id);
    }
    return ids;
}

// Makes two questions compare equal when they differ only in letter case
// or spacing, which a pupil would still see as the same question.
QString normalised(const QString &text)
{
    return text.simplified().toCaseFolded();
}

} // namespace

class TestQuestionBanks : public QObject
{
    Q_OBJECT

private slots:
    void entriesExistExactlyUnderTheBankIds();
    void recordIsWellFormed_data();
    void recordIsWellFormed();
    void recordFitsWindows1250_data();
    void recordFitsWindows1250();
    void noQuestionRepeatsAcrossBothBanks();
    void noStemGivesItsAnswerAway();
    void firstRecordOfBankA();
    void builtInTableMatchesTheBankFiles_data();
    void builtInTableMatchesTheBankFiles();
};

void TestQuestionBanks::entriesExistExactlyUnderTheBankIds()
{
    QList<int> ids = {INT_MIN, INT_MIN + 1, -401, -1, INT_MAX - 1, INT_MAX, 65535, 65536};
    for (int id = -10; id <= 1000; ++id)
        ids.append(id);

    for (int id : ids) {
        const bool present = !LoadQuestionRecord(id).isEmpty();
        QVERIFY2(present == isQuestionId(id),
                 qPrintable(QStringLiteral("id %1: %2").arg(id).arg(
                     present ? QStringLiteral("unexpected entry") : QStringLiteral("missing entry"))));
    }
}

void TestQuestionBanks::recordIsWellFormed_data()
{
    QTest::addColumn<int>("id");
    for (int id : allQuestionIds())
        QTest::newRow(qPrintable(QStringLiteral("id %1").arg(id))) << id;
}

void TestQuestionBanks::recordIsWellFormed()
{
    QFETCH(int, id);
    const QString record = LoadQuestionRecord(id);

    // The quiz reads at most 200 characters, so a record of that length may
    // already have lost its end.
    QVERIFY2(record.size() < QuestionRecordLimit, qPrintable(record));

    const QStringList fields = record.split(QLatin1Char('*'));
    QCOMPARE(fields.size(), 5);
    QVERIFY2(fields[4] == QLatin1String("1") || fields[4] == QLatin1String("2")
                 || fields[4] == QLatin1String("3"),
             qPrintable(record));

    for (int i = 0; i < 4; ++i) {
        QVERIFY2(!fields[i].trimmed().isEmpty(), qPrintable(record));
        QVERIFY2(fields[i] == fields[i].trimmed(), qPrintable(record));
        QVERIFY2(!fields[i].contains(QLatin1String("  ")), qPrintable(record));
    }

    // Two equal answers would leave the pupil guessing which one is meant.
    const QSet<QString> answers = {normalised(fields[1]), normalised(fields[2]),
                                   normalised(fields[3])};
    QVERIFY2(answers.size() == 3, qPrintable(record));
}

void TestQuestionBanks::recordFitsWindows1250_data()
{
    recordIsWellFormed_data();
}

// The program keeps its Polish texts in Windows-1250; a character outside
// that code page (an arrow, a non-Polish letter) has no byte there and would
// reach the pupil as a question mark.
void TestQuestionBanks::recordFitsWindows1250()
{
    QFETCH(int, id);
    const QString record = LoadQuestionRecord(id);
    const Result<QByteArray> encoded = encodeCp1250(record);
    QVERIFY2(encoded.ok(), qPrintable(record + QStringLiteral(": ")
                                      + (encoded.ok() ? QString() : encoded.error().message)));
}

void TestQuestionBanks::noQuestionRepeatsAcrossBothBanks()
{
    QHash<QString, int> seen;
    for (int id : allQuestionIds()) {
        const QString question = normalised(LoadQuestionRecord(id).section(QLatin1Char('*'), 0, 0));
        const auto earlier = seen.constFind(question);
        QVERIFY2(earlier == seen.constEnd(),
                 qPrintable(QStringLiteral("ids %1 and %2 ask the same question")
                                .arg(earlier == seen.constEnd() ? 0 : earlier.value())
                                .arg(id)));
        seen.insert(question, id);
    }
}

// A stem that shares a word with the right answer alone ("Muchomor czerwony
// ma kapelusz:" -> "czerwony z białymi kropkami") answers itself. Words are
// compared by their first five letters, so that Polish endings don't hide
// a shared word.
void TestQuestionBanks::noStemGivesItsAnswerAway()
{
    // Where the shared word is no hint: the question asks about the naming
    // itself (116), or every answer is a line (211).
    const QSet<int> sharedOnPurpose = { 116, 211 };
    const auto roots = [](const QString &text) {
        QSet<QString> out;
        static const QRegularExpression word(QStringLiteral("\\w{5,}"), QRegularExpression::UseUnicodePropertiesOption);
        for (auto it = word.globalMatch(text.toCaseFolded()); it.hasNext();)
            out.insert(it.next().captured().left(5));
        return out;
    };
    QStringList givenAway;
    for (int id : allQuestionIds()) {
        const QStringList fields = LoadQuestionRecord(id).split(QLatin1Char('*'));
        QVERIFY(fields.size() == 5);
        const int key = fields[4].toInt();
        QSet<QString> shared = roots(fields[0]) & roots(fields[key]);
        for (int answer = 1; answer <= 3; ++answer)
            if (answer != key)
                shared -= roots(fields[answer]);
        if (!shared.isEmpty() && !sharedOnPurpose.contains(id))
            givenAway.append(QStringLiteral("%1 (%2)").arg(id).arg(QStringList(shared.begin(), shared.end()).join(u',')));
    }
    QVERIFY2(givenAway.isEmpty(), qPrintable(givenAway.join(QStringLiteral("; "))));
}

void TestQuestionBanks::firstRecordOfBankA()
{
    QCOMPARE(LoadQuestionRecord(1),
             QStringLiteral("Które z tych drzew rośnie najszybciej?*dąb szypułkowy*topola czarna*cis pospolity*2"));
}

void TestQuestionBanks::builtInTableMatchesTheBankFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("size");
    for (const Bank &bank : banks)
        QTest::newRow(bank.fileName) << QString::fromLatin1(bank.fileName) << bank.firstId << bank.size;
}

// Catches a build step that drops, merges, shifts or re-encodes records:
// line n of the file must come back under firstId + n - 1, letter for letter.
void TestQuestionBanks::builtInTableMatchesTheBankFiles()
{
    QFETCH(QString, fileName);
    QFETCH(int, firstId);
    QFETCH(int, size);

    QFile file(QStringLiteral(LUMORA_QUESTION_DIR "/") + fileName);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "the file starts with a byte-order mark");
    QVERIFY2(!bytes.contains('\r'), "the file has CR LF line ends");
    QVERIFY2(bytes.endsWith('\n'), "the last line has no line break");

    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), size);
    QCOMPARE(bytes.count('\n'), size); // no blank lines in between or at the end
    for (int i = 0; i < size; ++i)
        QCOMPARE(LoadQuestionRecord(firstId + i), lines[i]);
}

QTEST_GUILESS_MAIN(TestQuestionBanks)
#include "tst_question_banks.moc"
