// SPDX-License-Identifier: GPL-3.0-or-later
// The question reader on files made the way the programs that write them
// save them (fixtures/questions, see sources/README.md), on the forms
// teachers type and paste, and on what is no quiz at all.

#include "packing/QuestionReader.h"

#include "data/Cp1250.h"
#include "data/QuestionRecord.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

using namespace lumora;
using namespace lumora::packing;

namespace {

// Reads quiz questions from fixture files, pasted text and bytes made in the tests, and compares
// the outcome with fixed expectations. A reading holds accepted questions, refused ones and a
// summary; small helpers turn these into strings, so that a failed comparison shows readable text.
// Input goes to the reader by path or wrapped in a QuestionSource, and what can't be taken at all
// gives an error in place of a reading. The expected Polish messages are compared word for word in
// most tests, so rewording one in the reader means changing it here too.
QString fixture(const QString& name)
{
    return QFINDTESTDATA(QStringLiteral("fixtures/questions/") + name);
}

// Gives the raw bytes to tests that cut, rename or decode a fixture themselves. A missing file
// ends the whole run, since an empty array would make later checks fail for a misleading reason.
QByteArray fixtureBytes(const QString& name)
{
    QFile f(fixture(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s missing", qPrintable(name));
    return f.readAll();
}

// Turns each accepted question into a line such as „Ile nóg ma pająk?*6*8*10*2”: the text, three
// answers, and the number of the right one counted from 1. The order of the reading is kept, so
// the comparisons check it as well.
QStringList records(const QuestionReading& r)
{
    QStringList out;
    for (const ReadQuestion& q : r.questions)
        out.append(questionRecord(q.fields));
    return out;
}

// Only shortened questions give a line, so an empty list means that no answer was left out.
QStringList notes(const QuestionReading& r)
{
    QStringList out;
    for (const ReadQuestion& q : r.questions)
        if (q.shortened())
            out.append(q.place + QStringLiteral(": ") + q.note());
    return out;
}

// The message already begins with its place, such as „wiersz 11”, so none is put in front as
// notes() does.
QStringList refusals(const QuestionReading& r)
{
    QStringList out;
    for (const RefusedQuestion& q : r.refused)
        out.append(q.message());
    return out;
}

// Reasons for a refusal without their place; the rows below put the row or question number in
// front. The same text serves sheets, documents and text formats, so the wording has to agree
// between them.
const QString kTwo = QStringLiteral("pytanie prawda/fałsz (dwie odpowiedzi); quiz zadaje pytania z trzema odpowiedziami");
const QString kOpen = QStringLiteral("pytanie otwarte, bez odpowiedzi do wyboru; quiz zadaje pytania z trzema odpowiedziami");
const QString kPicture = QStringLiteral("pytanie z obrazkiem; quiz pokazuje tylko tekst pytania");
// In a numbered list the mark is part of the text, so this reason names the marks that count. The
// Kahoot! sheet has a column for the right answer and a reason of its own.
const QString kNoMark = QStringLiteral(
    "nie zaznaczono dobrej odpowiedzi (dopisz „odp. b”, gwiazdkę przy dobrej odpowiedzi albo ją pogrub)");

// The argument names the right answers by their numbers, as in „1 i 3”.
QString many(const QString& which)
{
    return QStringLiteral("więcej niż jedna dobra odpowiedź (%1); w quizie dobra jest jedna").arg(which);
}

} // namespace

// A slot ending in _data fills the table for the slot it is named after, which Qt Test then runs
// once per row. The slots without a table build their own input.
class TestQuestionReader : public QObject {
    Q_OBJECT

private slots:
    // Each format's fixture: every question understood, every shortened
    // one with the answer left out, every refusal with its place and
    // reason, and the sentence that names the format.
    void fixtures_data()
    {
        // Shortened questions belong to the records too, already cut to three answers. The column
        // names have to match the variables fetched in fixtures().
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("shortened");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("summary");

        // Shared by the workbook and the CSV, since the same sheet has to read the same from
        // either. The first question had „Kos” as another answer and appears here without it.
        const QStringList kahootRecords { "Który ptak nie lata?*Struś*Wróbel*Sikora*1", "Ile nóg ma pająk?*6*8*10*2",
            "Co je wiewiórka zimą?*Orzechy*Ryby*Trawę*1" };
        // The places are rows of the sheet, not numbers of questions: only six questions are
        // counted here, yet the last refusal is in row 15.
        const QStringList kahootRefused { "wiersz 11: " + kTwo, "wiersz 12: " + many("1 i 3"),
            "wiersz 15: nie zaznaczono dobrej odpowiedzi (kolumna „Correct answer(s)” jest pusta)" };
        // The shortened question is one of the three accepted, not a fourth.
        const QString kahootSummary = "Rozpoznano arkusz Kahoot!: 3 pytania, 1 skrócone z 4 odpowiedzi, 3 odrzucone";
        QTest::newRow("Kahoot! template, xlsx") << "kahoot.xlsx" << kahootRecords
                                                << QStringList { "wiersz 9: skrócone z 4 odpowiedzi, pominięta: „Kos”" }
                                                << kahootRefused << kahootSummary;
        // The sheet of the issue: eight columns with commas, once refused as
        // "brakuje kolumn: jest 1 z 5".
        QTest::newRow("Kahoot! template, Excel's CSV UTF-8")
            << "kahoot-excel-utf8.csv" << kahootRecords << QStringList { "wiersz 9: skrócone z 4 odpowiedzi, pominięta: „Kos”" }
            << kahootRefused << kahootSummary;
        // Five answers lose two, so the note turns to the plural „pominięte” and names both. Each
        // of the four refusals has a different reason: two right answers, an open question, a
        // picture, a poll.
        QTest::newRow("Quizizz template, xlsx")
            << "quizizz.xlsx"
            << QStringList { "Jaki kolor ma chlorofil?*Zielony*Czerwony*Niebieski*1",
                   "Które zwierzę jest największe?*Słoń*Płetwal błękitny*Żyrafa*2", "Ile skrzydeł ma mucha?*2*4*6*1" }
            << QStringList { "wiersz 4: skrócone z 5 odpowiedzi, pominięte: „Nosorożec”, „Hipopotam”" }
            << QStringList { "wiersz 5: " + many("1 i 3"),
                   "wiersz 6: pytanie otwarte („Open-Ended”), bez odpowiedzi do wyboru; quiz zadaje pytania z trzema odpowiedziami",
                   "wiersz 7: " + kPicture, "wiersz 8: ankieta („Poll”), bez dobrej odpowiedzi" }
            << "Rozpoznano arkusz Quizizz (Wayground): 3 pytania, 1 skrócone z 5 odpowiedzi, 4 odrzucone";
        // The question about the seal comes twice and is kept twice: the reader doesn't remove
        // repeats. An answer number of 4 is refused with its row, not moved to the nearest valid
        // one.
        QTest::newRow("plain sheet, ods")
            << "pytania.ods"
            << QStringList { "Który ssak lata?*nietoperz*kret*jeż*1", "Gdzie żyje foka?*w morzu*na pustyni*w lesie*1",
                   "Gdzie żyje foka?*w morzu*na pustyni*w lesie*1", "Ile łap ma biedronka?*4*6*8*2",
                   "Jaki ptak stuka w drzewa?*dzięcioł*kos*szpak*1" }
            << QStringList { "wiersz 6: skrócone z 4 odpowiedzi, pominięta: „sowa”" }
            << QStringList { "wiersz 7: numer dobrej odpowiedzi „4” nie jest 1, 2 ani 3" }
            << "Rozpoznano arkusz z pytaniem, trzema odpowiedziami i numerem dobrej: 5 pytań, 1 skrócone z 4 odpowiedzi, 1 odrzucone";
        // A picture over a question's cell: the question can't be asked
        // without it.
        for (const char* file : { "obrazek.xlsx", "obrazek.ods" })
            QTest::newRow(file) << file
                                << QStringList { "Który ptak nie lata?*struś*kos*wróbel*1", "Ile nóg ma pająk?*6*8*10*2" }
                                << QStringList {} << QStringList { "wiersz 3: " + kPicture }
                                << "Rozpoznano arkusz z pytaniem, trzema odpowiedziami i numerem dobrej: 2 pytania, 1 odrzucone";
        // Excel writes this format as UTF-16 with tabs between the cells. The quotes around „owad”
        // belong to the question and have to survive the reading.
        QTest::newRow("Excel's Unicode text")
            << "excel-unicode.txt"
            << QStringList { "Jaki kolor mają liście jesienią?*żółty*niebieski*fioletowy*1", "Ile nóg ma \"owad\"?*4*6*8*2",
                   "Co daje krowa?*mleko*jajka*wełnę*1" }
            << QStringList {} << QStringList {} << "Rozpoznano arkusz z pytaniem, trzema odpowiedziami i numerem dobrej: 3 pytania";
        // Word doesn't store automatic numbers in the text of a paragraph, so they have to be
        // worked out from the list. The places „pytanie 4” to „pytanie 7” show that refused
        // questions are counted too.
        QTest::newRow("Word, automatic lists, bold and underline")
            << "sprawdzian-word.docx"
            << QStringList { "Który ptak nie lata?*wróbel*struś*sikora*2", "Ile jaj kukułka składa do jednego gniazda?*jedno*pięć*dziesięć*1",
                   "Dokąd odlatują bociany na zimę?*do Afryki*do Azji*do Australii*1" }
            << QStringList { "pytanie 3: skrócone z 4 odpowiedzi, pominięta: „do Ameryki”" }
            << QStringList { "pytanie 4: " + kPicture, "pytanie 5: " + many("1 i 3"), "pytanie 6: " + kOpen, "pytanie 7: " + kNoMark }
            << "Rozpoznano ponumerowaną listę pytań: 3 pytania, 1 skrócone z 4 odpowiedzi, 4 odrzucone";
        // Refused questions keep their numbers: 5 and 7 fall out of seven, which leaves five.
        // Question 4 loses the wrong answer „owoc” and keeps the right one, „korzeń”.
        QTest::newRow("Writer, numbers typed, odp., star and bold")
            << "test-writer.odt"
            << QStringList { "Co roślina wytwarza w liściach dzięki światłu?*sól*cukier*piasek*2",
                   "Który z tych kwiatów kwitnie najwcześniej wiosną?*słonecznik*przebiśnieg*róża*2",
                   "Z czego wyrasta nowa roślina?*z kamienia*z nasiona*z wody*2",
                   "Który organ rośliny pobiera wodę z gleby?*liść*kwiat*korzeń*3",
                   "Ile płatków ma koniczyna czterolistna?*trzy*cztery*pięć*2" }
            << QStringList { "pytanie 4: skrócone z 4 odpowiedzi, pominięta: „owoc”" }
            << QStringList { "pytanie 5: " + kTwo, "pytanie 7: " + kNoMark }
            << "Rozpoznano ponumerowaną listę pytań: 5 pytań, 1 skrócone z 4 odpowiedzi, 2 odrzucone";
        // Here a place gives both the question's number and its line. The three refusals are a
        // true/false question, a letter past the last answer, and a question with no ANSWER line.
        QTest::newRow("Aiken")
            << "aiken.txt" << QStringList { "Który ptak jest symbolem mądrości?*Sowa*Wróbel*Kura*1", "Ile serc ma dżdżownica?*1*5*2*2" }
            << QStringList { "pytanie 2 (wiersz 7): skrócone z 4 odpowiedzi, pominięta: „10”" }
            << QStringList { "pytanie 3 (wiersz 14): " + kTwo, "pytanie 4 (wiersz 19): „ANSWER: E” nie wskazuje żadnej z odpowiedzi (A do C)",
                   "pytanie 5 (wiersz 25): brak wiersza „ANSWER: …” z literą dobrej odpowiedzi" }
            << "Rozpoznano format Aiken (Moodle): 2 pytania, 1 skrócone z 4 odpowiedzi, 3 odrzucone";
        // Of eleven questions the first four are accepted, and 5 to 11 are refused, each for its
        // own reason. A gap inside a sentence becomes „…”, and the equals sign of „2+2=?” stays in
        // the text although GIFT also marks right answers with it. Seven refusals take the plural
        // „odrzuconych”, where two to four take „odrzucone”.
        QTest::newRow("GIFT")
            << "gift.txt"
            << QStringList { "Który ptak nie lata?*struś*wróbel*sikora*1", "Ile nóg ma bocian?*1*2*4*2",
                   "Mikołaj Kopernik urodził się w ….*Toruniu*Krakowie*Gdańsku*1", "Ile to 2+2=?*3*4*5*2" }
            << QStringList { "pytanie 2 (wiersz 6): skrócone z 4 odpowiedzi, pominięta: „6”" }
            << QStringList { "pytanie 5 (wiersz 17): " + kTwo,
                   "pytanie 6 (wiersz 19): odpowiedź krótka (wpisywana), bez odpowiedzi do wyboru",
                   "pytanie 7 (wiersz 21): pytanie liczbowe (odpowiedź wpisywana), bez odpowiedzi do wyboru",
                   "pytanie 8 (wiersz 23): dopasowywanie par; quiz zadaje pytania z trzema odpowiedziami do wyboru",
                   "pytanie 9 (wiersz 25): pytanie otwarte (esej), bez odpowiedzi do wyboru",
                   "pytanie 10 (wiersz 27): kilka odpowiedzi częściowo dobrych (%…%); w quizie dobra jest jedna",
                   "pytanie 11 (wiersz 29): " + kPicture }
            << "Rozpoznano format GIFT (Moodle): 4 pytania, 1 skrócone z 4 odpowiedzi, 7 odrzuconych";
        // A quote that never closes is said where it opened; the rows after
        // it come in.
        QTest::newRow("unclosed quote, Windows-1250")
            << "cudzyslow-1250.csv"
            << QStringList { "Który ptak nie lata?*struś*wróbel*sikora*1", "Ile nóg ma pająk?*6*8*10*2",
                   "Gdzie żyją foki?*w morzu*na pustyni*w lesie*1" }
            << QStringList {}
            << QStringList { "wiersz 3: cudzysłów otwarty tu w kolumnie 1 nie zamyka się do końca pliku; dopisz zamykający „\"” "
                             "(ten wiersz pominięto, następne przeczytano bez niego)" }
            << "Rozpoznano arkusz z pytaniem, trzema odpowiedziami i numerem dobrej: 3 pytania, 1 odrzucone";
    }
    void fixtures()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, records);
        QFETCH(QStringList, shortened);
        QFETCH(QStringList, refused);
        QFETCH(QString, summary);
        // Goes in by path, so opening the file is covered as well; the other tests hand over bytes
        // or pasted text.
        auto read = readQuestionFile(fixture(file));
        // The error is asked for only when there is one, because the message may be evaluated even
        // if the check passes.
        QVERIFY2(read.ok(), qPrintable(read.ok() ? QString() : read.error().message));
        // The fetched list hides the helper function of the same name, so the leading colons are
        // needed to reach it.
        QCOMPARE(::records(*read), records);
        QCOMPARE(notes(*read), shortened);
        QCOMPARE(refusals(*read), refused);
        QCOMPARE(read->summary, summary);
    }

    // What Word and Google Docs put on the clipboard: the HTML's bold and
    // underline mark the right answers, and its lists their numbers.
    void clipboard_data()
    {
        // Each name stands for two fixtures, .html and .txt: the two forms in which one copied
        // text lies on the clipboard.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("Word") << "schowek-word"
                              << QStringList { "Który ptak nie lata?*wróbel*struś*sikora*2", "Ile nóg ma bocian?*dwie*cztery*sześć*1" };
        QTest::newRow("Google Docs") << "schowek-gdocs"
                                     << QStringList { "Ile skrzydeł ma motyl?*dwa*cztery*sześć*2", "Co je bocian?*trawę*żaby*kamienie*2" };
    }
    void clipboard()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, records);
        const QString html = QString::fromUtf8(fixtureBytes(name + ".html"));
        const QString text = QString::fromUtf8(fixtureBytes(name + ".txt"));
        // With both forms given, the right answers can only come from the HTML: the same plain
        // text alone yields no accepted question below.
        auto read = readQuestions(QuestionSource::paste(html, text));
        QVERIFY(read.ok());
        QCOMPARE(::records(*read), records);
        QVERIFY2(read->refused.isEmpty(), qPrintable(refusals(*read).join('\n')));
        QCOMPARE(read->format, QuestionFormat::List);
        // The plain text alone has no marks: the questions are there, without
        // a right answer.
        auto plain = readQuestions(QuestionSource::paste(QString(), text));
        QVERIFY(plain.ok());
        // A reading can succeed without a single question to ask, so ok() alone doesn't tell that
        // there is something to import.
        QVERIFY(plain->questions.isEmpty());
    }

    // The forms teachers type, pasted as plain text.
    void listForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("refused");
        // The star is cut from the answer and only its position counts: „4” is the second answer,
        // so the record ends in 2.
        QTest::newRow("one line, trailing star") << "1) Ile nóg ma kot? a) 2 b) 4* c) 6" << QStringList { "Ile nóg ma kot?*2*4*6*2" }
                                                  << QStringList {};
        // „Pytanie 1.” serves as the question's number and is left out of its text; the letter A
        // becomes answer 1.
        QTest::newRow("capitals, odpowiedź:") << "Pytanie 1. Kto zbiera nektar?\nA) pszczoła\nB) ślimak\nC) kret\nOdpowiedź: A"
                                              << QStringList { "Kto zbiera nektar?*pszczoła*ślimak*kret*1" } << QStringList {};
        // Digits number both levels here. „2.” with a dot has to start the next question, while
        // „2)” with a bracket stays an answer of the current one.
        QTest::newRow("answers 1) under 1., prawidłowa:")
            << "1. Ile kończyn ma ptak?\n1) dwie\n2) cztery\n3) sześć\nprawidłowa: 2\n2. Co je koza?\n1) trawę\n2) mięso\n3) ryby\nprawidłowa: 1"
            << QStringList { "Ile kończyn ma ptak?*dwie*cztery*sześć*2", "Co je koza?*trawę*mięso*ryby*1" } << QStringList {};
        // Lines ahead of the first question are passed over without a refusal, and the points „(1
        // pkt)” are cut from the question.
        QTest::newRow("leading star, points, a title")
            << "Kartkówka – ssaki\nImię: ......\n\n1. Który ssak lata? (1 pkt)\na) kret\n*b) nietoperz\nc) jeż"
            << QStringList { "Który ssak lata?*kret*nietoperz*jeż*2" } << QStringList {};
        // The key is taken out of the question's text, and its letter c becomes 3.
        QTest::newRow("answers on their own line, key at the question's end")
            << "1. Który ptak kuje drzewa? (odp. c)\na. kos b. wróbel c. dzięcioł"
            << QStringList { "Który ptak kuje drzewa?*kos*wróbel*dzięcioł*3" } << QStringList {};
        // A key may repeat the answer's words in place of its letter: „struś” is the second
        // answer.
        QTest::newRow("key by its text") << "1. Który ptak nie lata?\na) kos\nb) struś\nc) wróbel\nodp. struś"
                                         << QStringList { "Który ptak nie lata?*kos*struś*wróbel*2" } << QStringList {};
        // The broken lines are joined with single spaces, also when the number stands alone on the
        // first one.
        QTest::newRow("a question on two lines") << "1.\nKtóre zwierzę\nśpi zimą?\na) niedźwiedź*\nb) lis\nc) zając"
                                                 << QStringList { "Które zwierzę śpi zimą?*niedźwiedź*lis*zając*1" } << QStringList {};
        QTest::newRow("a key naming no answer") << "1. Ile łap ma kot?\na) 2\nb) 4\nc) 6\nodp. e" << QStringList {}
                                                << QStringList { "pytanie 1: „odp. e” wskazuje odpowiedź, której nie ma (odpowiedzi są 3)" };
        // There are two answers as in a true/false question, but these are ordinary words, so the
        // reason has to be a different one.
        QTest::newRow("two answers that are no true/false")
            << "1. Co jest większe? a) słoń b) mysz*" << QStringList {}
            << QStringList { "pytanie 1: tylko dwie odpowiedzi; quiz zadaje pytania z trzema odpowiedziami" };
        QTest::newRow("a line inside the list")
            << "1. Ile nóg ma kot?\na) 2\nb) 4*\nc) 6\nTo pytanie jest łatwe.\n2. Co je kot?\na) mysz*\nb) trawę\nc) kamień"
            << QStringList { "Ile nóg ma kot?*2*4*6*2", "Co je kot?*mysz*trawę*kamień*1" }
            << QStringList { "wiersz 5: ten wiersz nie jest pytaniem, odpowiedzią ani „odp.”: pytania zaczynają się numerem („1.”), "
                             "odpowiedzi literą („a)”)" };
        // This is still a successful reading: the advice arrives as its only refusal, with
        // „wklejony tekst” in the position of the place.
        QTest::newRow("nothing like a question")
            << "Lista zakupów: mleko, chleb" << QStringList {}
            << QStringList { "wklejony tekst: nie znaleziono żadnego pytania. Program czyta ponumerowane pytania z odpowiedziami a), b), "
                             "c), arkusze (pytanie, trzy odpowiedzi, numer dobrej; szablony Kahoot! i Quizizz), formaty Aiken i GIFT "
                             "oraz wiersze „pytanie*odpowiedź*odpowiedź*odpowiedź*numer”" };
    }
    void listForms()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QFETCH(QStringList, refused);
        auto read = readQuestions(QuestionSource::paste(QString(), text));
        QVERIFY(read.ok());
        QCOMPARE(::records(*read), records);
        // Comparing both lists keeps a form from passing when a question is lost without a word or
        // refused besides being read.
        QCOMPARE(refusals(*read), refused);
    }

    // Bold in a paste's HTML: a style's weight counts as much as a tag (and
    // Google's "font-weight:normal" around everything cancels its <b>), and
    // a test whose every answer is bold has marked none.
    void htmlEmphasis_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("strong") << "<p>1. Co je sowa?</p><p>a) trawę</p><p>b) <strong>myszy</strong></p><p>c) liście</p>"
                                << QStringList { "Co je sowa?*trawę*myszy*liście*2" };
        // All the answers share one paragraph, so the weight has to be followed by stretches of
        // text: it ends with the span and marks only b).
        QTest::newRow("span weight 700") << "<p>1. Co je sowa? a) trawę b) <span style=\"font-weight:700\">myszy</span> c) liście</p>"
                                         << QStringList { "Co je sowa?*trawę*myszy*liście*2" };
        // The property's name merely ends in font-weight. Taken for font-weight:normal it would
        // cancel the b tag around the answer, and the mark would be lost.
        QTest::newRow("Word's mso-bidi weight is no weight")
            << "<p>1. Co je sowa?</p><p>a) trawę</p><p>b) <b style='mso-bidi-font-weight:normal'>myszy</b></p><p>c) liście</p>"
            << QStringList { "Co je sowa?*trawę*myszy*liście*2" };
        // The bold wraps all three answers and singles out none, so the question has no right
        // answer and isn't accepted.
        QTest::newRow("every answer bold") << "<p>1. Co je sowa?</p><b><p>a) trawę</p><p>b) myszy</p><p>c) liście</p></b>"
                                           << QStringList {};
        // No number or letter is written in the text: the outer list gives the question and the
        // inner one its answers. The non-breaking space becomes a plain one, and underline marks
        // an answer as bold does.
        QTest::newRow("ol numbers, entities") << "<ol><li>Kt&oacute;ry ptak&nbsp;nie lata?<ol><li>kos</li><li><u>stru&#347;</u></li>"
                                                 "<li>wr&oacute;bel</li></ol></li></ol>"
                                              << QStringList { "Który ptak nie lata?*kos*struś*wróbel*2" };
    }
    void htmlEmphasis()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, records);
        auto read = readQuestions(QuestionSource::paste(html, QString()));
        QVERIFY(read.ok());
        QCOMPARE(::records(*read), records);
    }

    // The separator of a CSV is the one that gives its rows the same
    // number of columns, whatever that number; a semicolon wins a tie.
    void csvSeparators_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");
        // Each row has five columns once the comma inside the quotes counts as text. The heading
        // row gives neither a question nor a refusal.
        QTest::newRow("commas, commas in quotes")
            << QByteArray("Pytanie,A,B,C,Dobra\n\"Co je kot, a co pies?\",mleko,kamienie,piasek,1\nIle to 2+2?,4,5,6,1\n")
            << QStringList { "Co je kot, a co pies?*mleko*kamienie*piasek*1", "Ile to 2+2?*4*5*6*1" };
        // Semicolons give five columns in both rows, while commas would give three and one, so the
        // commas in the cells don't decide.
        QTest::newRow("semicolons, commas in the cells")
            << QByteArray("Co je kot, a co pies?;mleko, kości;kamienie;piasek;1\nIle to 2+2?;4;5;6;1\n")
            << QStringList { "Co je kot, a co pies?*mleko, kości*kamienie*piasek*1", "Ile to 2+2?*4*5*6*1" };
        // The content decides, not the name: a comma would only cut this line into two columns,
        // while its stars make it a record.
        QTest::newRow("the quiz's records under a sheet's name")
            << QByteArray("Co je kot, a co pies?*mleko*kamienie*piasek*1\n") << QStringList { "Co je kot, a co pies?*mleko*kamienie*piasek*1" };
    }
    void csvSeparators()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        auto read = readQuestions(QuestionSource::file(bytes, "arkusz.csv"));
        QVERIFY(read.ok());
        QCOMPARE(::records(*read), records);
        QVERIFY(read->refused.isEmpty());
    }

    // Files that are no quiz are said so once.
    void notQuestions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        // The bytes may start uninitialised because the loop below writes every one of them.
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        // A fixed seed gives the same noise on each run, so a failure can be repeated.
        QRandomGenerator random(25);
        // bounded(255) gives 0 to 254, and adding 1 makes that 1 to 255.
        for (char& b : noise)
            b = char(1 + random.bounded(255)); // no zero byte, as in the file that gave 1,552 lines
        QTest::newRow("binary without a zero byte")
            << noise << "dane.csv"
            << "dane.csv nie jest plikiem tekstowym ani arkuszem czy dokumentem, który program umie przeczytać "
               "(.xlsx, .ods, .docx, .odt, .csv, .txt).";
        // A ZIP keeps its directory at the end, so these first 2000 bytes begin like a workbook
        // but can't be opened as one.
        QTest::newRow("half a workbook") << fixtureBytes("kahoot.xlsx").left(2000) << "kahoot.xlsx"
                                         << "kahoot.xlsx nie jest poprawnym plikiem pakietu biurowego (spakowanym ZIP-em); "
                                            "może jest uszkodzony albo zapisany tylko w części";
        // Eight leading bytes and 504 zeros make 512. Old .xls and .doc files and
        // password-protected new ones use the same kind of container, so the message has to name
        // both causes.
        QTest::newRow("old Excel") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0') << "test.xls"
                                   << "test.xls jest w starym formacie pakietu Office (.xls, .doc) albo zabezpieczony hasłem. "
                                      "Otwórz go i zapisz jako .xlsx, .docx lub .ods, .odt (bez hasła).";
    }
    void notQuestions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, error);
        auto read = readQuestions(QuestionSource::file(bytes, name));
        QVERIFY(!read.ok());
        QCOMPARE(read.error().message, error);
    }

    // A workbook is known by its parts, whatever its name says.
    void workbookByContent()
    {
        // The bytes are those of the workbook in fixtures(), so the same three questions have to
        // come out under a .txt name.
        auto read = readQuestions(QuestionSource::file(fixtureBytes("kahoot.xlsx"), "pytania.txt"));
        QVERIFY(read.ok());
        QCOMPARE(read->format, QuestionFormat::Kahoot);
        QCOMPARE(read->questions.size(), 3);
    }

    // More questions than a set may hold: refused as a whole, with the
    // number found; with a set partly full, the room left is said.
    void limit()
    {
        QByteArray many;
        // The limit of 3000 and five more give the 3005 of the message, so the reader has to count
        // to the end and not stop at the first question too many.
        for (int i = 1; i <= SetQuestionLimit + 5; ++i)
            many += "Pytanie " + QByteArray::number(i) + "?*a*b*c*1\n";
        auto read = readQuestions(QuestionSource::file(many, "duzo.txt"));
        QVERIFY(!read.ok());
        QCOMPARE(read.error().message, QStringLiteral("duzo.txt ma 3005 pytań, a zestaw może mieć najwyżej 3000 pytań. "
                                                      "Nie zaimportowano niczego; podziel plik na mniejsze."));
        ReadOptions room;
        // The option is the room left in the set, not the set's size; the message therefore names
        // both the 2 and the 3000.
        room.limit = 2;
        auto three = readQuestions(QuestionSource::file("A?*a*b*c*1\nB?*a*b*c*1\nC?*a*b*c*1\n", "trzy.txt"), room);
        QVERIFY(!three.ok());
        QCOMPARE(three.error().message, QStringLiteral("trzy.txt ma 3 pytania, a do zestawu zmieści się jeszcze 2 pytania "
                                                       "(zestaw może mieć najwyżej 3000 pytań). Nie zaimportowano niczego; "
                                                       "podziel plik na mniejsze."));
        // The limit is inclusive: three questions fit where there is room for three.
        room.limit = 3;
        QVERIFY(readQuestions(QuestionSource::file("A?*a*b*c*1\nB?*a*b*c*1\nC?*a*b*c*1\n", "trzy.txt"), room).ok());
    }

    // The progress hook is called with growing work done, and returning
    // false stops the reading.
    void progressAndCancel()
    {
        QByteArray rows;
        for (int i = 1; i <= 2000; ++i)
            rows += "Pytanie " + QByteArray::number(i) + ";a;b;c;1\n";
        ReadOptions options;
        // Has to outlive the reading, since the hook holds it by reference and adds to it at each
        // call.
        QList<qint64> seen;
        // Lets the reading go on while less than half is done: with a total of 100 it would return
        // true at 49 and false at 50.
        options.progress = [&](qint64 done, qint64 total) {
            seen.append(done);
            return done * 2 < total;
        };
        auto read = readQuestions(QuestionSource::file(rows, "arkusz.csv"), options);
        QVERIFY(!read.ok());
        // Cancelling comes back as an error like any other, recognised here by its fixed message.
        QCOMPARE(read.error().message, readCancelledMessage());
        // A second call happens only if the first returned true, so this shows that the reading
        // went on before it was stopped.
        QVERIFY(seen.size() >= 2);
        // Equal neighbours pass: the work done may stand still between two calls but not go back.
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    }

    // A teacher who would rather drop another wrong answer.
    void chooseTheDroppedAnswer()
    {
        auto read = readQuestions(QuestionSource::paste(QString(), "1. Który ptak nie lata?\na) kos\nb) wróbel\nc) struś*\nd) sikora"));
        QVERIFY(read.ok());
        // value() gives a default question if the list is empty, so the comparison below would
        // fail with a message and not crash.
        const ReadQuestion q = read->questions.value(0);
        QCOMPARE(questionRecord(q.fields), QStringLiteral("Który ptak nie lata?*kos*wróbel*struś*3"));
        QCOMPARE(q.dropped, QStringList { "sikora" });
        // Counted from 0 among the source's four answers: „struś” is 2 here and 3 in the record,
        // which counts from 1.
        QCOMPARE(q.sourceRight, 2);
        // The indices also refer to the source's four answers, so „sikora” returns when another is
        // dropped in its place. Without „kos” the right answer moves up to second, and the record
        // ends in 2.
        QCOMPARE(questionRecord(*shortenedQuestion(q, { 0 })), QStringLiteral("Który ptak nie lata?*wróbel*struś*sikora*2"));
        QVERIFY(!shortenedQuestion(q, { 2 })); // the right one stays
        // Dropping two of four would leave two answers, and a question needs three.
        QVERIFY(!shortenedQuestion(q, { 0, 1 }));
    }
};

QTEST_GUILESS_MAIN(TestQuestionReader)
#include "tst_question_reader.moc"
