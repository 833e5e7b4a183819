// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/QuestionReader.h"

#include "packing/CsvText.h"
#include "packing/MarkedText.h"
#include "packing/MoodleFormats.h"
#include "packing/OfficeSheet.h"
#include "packing/OfficeText.h"
#include "packing/OfficeZip.h"
#include "packing/QuestionJudge.h"
#include "packing/QuestionList.h"
#include "packing/QuestionRules.h"
#include "packing/QuestionSheet.h"
#include "packing/TextInput.h"

#include "data/FileReason.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace lumora::packing {

using namespace reading;

namespace {

// Turns a file or a clipboard paste into a QuestionReading in two steps: first settle what the
// bytes are, then which question format the text is in. readQuestions() sorts the input into a
// paste, a ZIP package or plain bytes. Text goes on to readText(), which picks exactly one parser,
// while office sheets go straight to readSheet(). The parsers write into the one Collector made
// for the call, and finishReading() turns it into the result. Input that can't be opened returns
// an Error before any parsing; a bad question is only refused inside the Collector, so the reading
// goes on.
const QString kPasted = QStringLiteral("Wklejony tekst");
// Places for a refusal that concerns the whole input and not one row. finishReading() chooses
// between them by comparing the name with kPasted.
const QString kWholeFile = QStringLiteral("cały plik");
const QString kWholePaste = QStringLiteral("wklejony tekst");

// A text file bigger than this is no quiz a teacher typed or saved.
constexpr qsizetype kTextLimit = 256 * 1024 * 1024;

// Feeds CSV text to readSheet() through the same RowSource interface as the rows of office
// workbooks, so both share one sheet reader.
class CsvRows : public RowSource {
public:
    CsvRows(const QString& text, QChar separator)
        : m_text(text)
        , m_csv(text, separator)
    {
    }
    bool next(SheetRow& row) override
    {
        CsvRow r;
        if (!m_csv.next(r))
            return false;
        row = SheetRow { r.line, r.fields, {} };
        // unclosedQuote is both flag and column number: zero means no such quote, any other value
        // goes into the message. The row is still handed on with its problem set, so the trouble
        // can be told at its line and the rows after it are still read.
        if (r.unclosedQuote)
            row.problem = QStringLiteral("cudzysłów otwarty tu w kolumnie %1 nie zamyka się do końca pliku; dopisz zamykający "
                                         "„\"” (ten wiersz pominięto, następne przeczytano bez niego)")
                              .arg(r.unclosedQuote);
        return true;
    }
    qint64 done() const override { return m_csv.position(); }
    qint64 total() const override { return m_text.size(); }

private:
    // A reference, not a copy: the string given to the constructor must outlive this object.
    // readSheetText() keeps to that by using the rows only within its own call.
    const QString& m_text;
    CsvReader m_csv;
};

// Takes what follows the last dot, in lower case, so "Test.Final.XLSX" gives "xlsx". A name
// without a dot gives an empty string, which matches none of the extensions compared below.
QString extensionOf(const QString& fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

// The name may be a full path; messages show only its last part. An empty name becomes a general
// word so that the message still has a subject.
QString displayName(const QString& fileName)
{
    return fileName.isEmpty() ? QStringLiteral("Plik") : QFileInfo(fileName).fileName();
}

Error notText(const QString& name)
{
    return Error { QStringLiteral("%1 nie jest plikiem tekstowym ani arkuszem czy dokumentem, który program umie przeczytać "
                                  "(.xlsx, .ods, .docx, .odt, .csv, .txt).")
                       .arg(name) };
}

// A file of bytes no text has: a zero byte, or many control characters.
bool looksBinary(const QByteArray& bytes)
{
    qsizetype control = 0;
    for (const char ch : bytes) {
        // char may be signed, and then a byte such as 0xB9 would be negative and pass for a
        // control character below 0x20. The cast keeps the letters above 0x7F out of the count.
        const uchar b = uchar(ch);
        if (b == 0)
            return true;
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v' && b != 0x1A)
            ++control;
    }
    // Binary means over one control character in a hundred bytes. In 200 bytes two are let through
    // (200 > 200 is false), three are not (300 > 200).
    return control > 0 && control * 100 > bytes.size();
}

// UTF-16 as Excel's "Unicode text" saves it (with a byte-order mark), or
// without one when every second byte is zero.
std::optional<QString> utf16Text(const QByteArray& bytes)
{
    // decode() gives a lazy object tied to the temporary decoder, so it is converted to QString
    // within the same expression. Returned as it is, it would refer to a decoder already gone.
    auto decode = [](QByteArrayView b, QStringConverter::Encoding e) { return QStringDecoder(e).decode(b).operator QString(); };
    if (bytes.startsWith("\xFF\xFE"))
        return decode(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return decode(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16BE);
    // With no byte-order mark the zero bytes decide. An odd number of bytes can't be whole UTF-16
    // units and goes on to the other readings.
    if (bytes.size() >= 4 && bytes.size() % 2 == 0) {
        qsizetype evenZero = 0;
        qsizetype oddZero = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            evenZero += bytes[i] == 0;
            oddZero += bytes[i + 1] == 0;
        }
        const qsizetype pairs = bytes.size() / 2;
        // Latin letters have a zero high byte, which comes second in little-endian order; nine
        // pairs in ten must have one. Eleven characters with one "ł" give oddZero 10, and 100 >=
        // 99 passes; with two it is 90 and fails. A single zero on the other side rules the guess
        // out, so runs of zero bytes are not taken for text.
        if (oddZero * 10 >= pairs * 9 && evenZero == 0)
            return decode(bytes, QStringConverter::Utf16LE);
        if (evenZero * 10 >= pairs * 9 && oddZero == 0)
            return decode(bytes, QStringConverter::Utf16BE);
    }
    return std::nullopt;
}

Result<QString> decodeText(const QByteArray& bytes, const QString& name)
{
    // UTF-16 has to be tried first: its Latin letters are full of zero bytes, and looksBinary()
    // rejects a text at the first of those.
    if (auto utf16 = utf16Text(bytes))
        return withoutMarks(*utf16);
    if (looksBinary(bytes))
        return notText(name);
    auto text = readTeacherText(bytes, name);
    if (!text)
        return text.error();
    return withoutMarks(*text);
}

// Counts the lines that could be records. Five fields need four separators, so "Ile?*1*2*3*2"
// counts and a line with one starred answer does not.
int recordLines(const QString& text)
{
    int n = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        n += QStringView(text).mid(start, end - start).count(u'*') >= 4;
        start = end + 1;
    }
    return n;
}

// Rows of the text that hold five or more columns with the separator.
int csvRows(const QString& text, QChar separator)
{
    // Reads at most 200 rows, whatever their width, since the count only helps to choose a format.
    // Zero means the text does not look like a sheet with this separator.
    CsvReader reader(text, separator);
    CsvRow row;
    int rows = 0;
    for (int n = 0; n < 200 && reader.next(row); ++n)
        rows += row.fields.size() >= 5;
    return rows;
}

bool hasTemplateHeader(const QString& text, QChar separator)
{
    // The header need not be the first row: it is found anywhere in the first 30, but not in row
    // 31.
    CsvReader reader(text, separator);
    CsvRow row;
    for (int n = 0; n < 30 && reader.next(row); ++n)
        if (isTemplateHeader(row.fields))
            return true;
    return false;
}

void readRecords(const QString& text, Collector& out)
{
    const QStringList lines = sourceLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        // A false tick ends the loop with what was gathered so far; finishReading() asks the
        // Collector whether it was cancelled.
        if (!out.tick(i + 1, lines.size()))
            return;
        const QString& line = lines[i];
        // Blank lines are skipped but still counted, so the place in a message matches the line
        // the teacher sees in her file.
        if (line.trimmed().isEmpty())
            continue;
        // Blanks around the separators are dropped before the record is judged: "Ile? * 1 * 2 * 3
        // * 2" becomes "Ile?*1*2*3*2". Refusals still quote the line as written, trimmed only at
        // its ends.
        QStringList fields = line.split(u'*');
        for (QString& f : fields)
            f = f.trimmed();
        const QString record = fields.join(u'*');
        const QString place = QStringLiteral("wiersz %1").arg(i + 1);
        if (const QString why = questionRecordProblem(record); !why.isEmpty()) {
            out.refuse(i + 1, place, why, line.trimmed());
            continue;
        }
        // Dereferenced without a test, which holds only because questionRecordProblem() found
        // nothing wrong with the same string just above.
        const QuestionFields q = *splitQuestionRecord(record);
        // The record's key counts from 1 and the answers here from 0, so key 2 is passed as index
        // 1.
        out.add(Candidate { i + 1, place, line.trimmed(), q.question, { q.answers[0], q.answers[1], q.answers[2] }, { q.key - 1 }, false, {}, {} });
    }
}

// Guesses the separator itself, from the whole text; those readText() tries on the sample only
// lead here. The format reported is the one readSheet() returns, not always the Csv passed in.
QuestionFormat readSheetText(const QString& text, Collector& out)
{
    CsvRows rows(text, guessCsvSeparator(text));
    return readSheet(rows, out, QuestionFormat::Csv);
}

// The start of a text, enough to tell its format by.
QString sample(const QString& text)
{
    constexpr qsizetype kSample = 256 * 1024;
    if (text.size() <= kSample)
        return text;
    // The cut is moved to the next line end, as half a record would lack some of its asterisks and
    // not be counted. Without a later line end the whole text is the sample.
    const qsizetype end = text.indexOf(u'\n', kSample);
    return text.left(end < 0 ? text.size() : end);
}

// A text in any of the text formats: the one it looks most like.
QuestionFormat readText(const QString& text, const QString& marked, const QString& name, Collector& out)
{
    // The tests run from the most telling to the vaguest, and the first that fits wins, so their
    // order matters. They look only at the sample; the chosen reader gets the whole text.
    const QString start = sample(text);
    if (extensionOf(name) == QLatin1String("csv")) {
        // The quiz's records saved under a spreadsheet's name.
        if (recordLines(start) > 0 && csvRows(start, guessCsvSeparator(start)) == 0) {
            readRecords(text, out);
            return QuestionFormat::Records;
        }
        return readSheetText(text, out);
    }
    for (const QChar sep : { u';', u'\t', u',' })
        if (hasTemplateHeader(start, sep))
            return readSheetText(text, out);
    if (looksLikeAiken(start)) {
        readAiken(text, out);
        return QuestionFormat::Aiken;
    }
    if (looksLikeGift(start)) {
        readGift(text, out);
        return QuestionFormat::Gift;
    }
    const int records = recordLines(start);
    const int listed = numberedQuestions(sample(marked));
    // A tie goes to the records, because a record whose question starts with a number may be
    // counted both ways.
    if (records > 0 && records >= listed) {
        readRecords(text, out);
        return QuestionFormat::Records;
    }
    if (listed > 0) {
        // The list reader gets the marked text, since bold or underline may be the only sign of
        // the right answer.
        readList(marked, out);
        return QuestionFormat::List;
    }
    // Tried after the lists because commas in ordinary sentences can also make five columns.
    const QChar sep = guessCsvSeparator(start);
    if (csvRows(start, sep) > 0)
        return readSheetText(text, out);
    // The last resort even when no numbered question was counted. If it yields nothing,
    // finishReading() adds the refusal that explains what can be read.
    readList(marked, out);
    return QuestionFormat::List;
}

Result<QuestionReading> finishReading(Collector& out, QuestionFormat format, const QString& name)
{
    // Adds one refusal for input that gave neither a question nor a refusal, so an uncancelled
    // reading never comes back empty without a reason.
    if (!out.cancelled() && out.found() == 0 && out.refusedCount() == 0)
        out.refuse(0, name == kPasted ? kWholePaste : kWholeFile,
            QStringLiteral("nie znaleziono żadnego pytania. Program czyta ponumerowane pytania z odpowiedziami a), b), c), "
                           "arkusze (pytanie, trzy odpowiedzi, numer dobrej; szablony Kahoot! i Quizizz), formaty Aiken i GIFT "
                           "oraz wiersze „pytanie*odpowiedź*odpowiedź*odpowiedź*numer”"));
    return out.finish(format, name);
}

// ext is taken by value because it is replaced when the name tells nothing. A known extension is
// believed without looking at the parts; only other names lead to the search inside the archive.
Result<QuestionReading> readOffice(const QByteArray& bytes, const QString& name, QString ext, Collector& out)
{
    auto zip = OfficeZip::open(bytes, name);
    if (!zip)
        return zip.error();
    // The name may not say what the file is; its parts do.
    if (ext != QLatin1String("xlsx") && ext != QLatin1String("xlsm") && ext != QLatin1String("ods") && ext != QLatin1String("docx")
        && ext != QLatin1String("odt")) {
        QString mimetype;
        // OpenDocument packages name their type in this member, for example
        // "application/vnd.oasis.opendocument.text", hence the comparison by ending. Office Open
        // XML is told by its main part instead.
        if (zip->has(QStringLiteral("mimetype")))
            if (auto m = zip->member(QStringLiteral("mimetype")))
                mimetype = QString::fromLatin1(m->trimmed());
        if (zip->has(QStringLiteral("xl/workbook.xml")))
            ext = QStringLiteral("xlsx");
        else if (zip->has(QStringLiteral("word/document.xml")))
            ext = QStringLiteral("docx");
        else if (mimetype.endsWith(QLatin1String("opendocument.spreadsheet")))
            ext = QStringLiteral("ods");
        else if (mimetype.endsWith(QLatin1String("opendocument.text")))
            ext = QStringLiteral("odt");
        else
            return Error { QStringLiteral("%1 jest archiwum ZIP, ale nie arkuszem (.xlsx, .ods) ani dokumentem (.docx, .odt)").arg(name) };
    }
    if (ext == QLatin1String("xlsx") || ext == QLatin1String("xlsm") || ext == QLatin1String("ods")) {
        auto rows = ext == QLatin1String("ods") ? odsRows(*zip, name) : xlsxRows(*zip, name);
        if (!rows)
            return rows.error();
        SheetRows source(*rows);
        const QuestionFormat f = readSheet(source, out, QuestionFormat::Csv);
        return finishReading(out, f, name);
    }
    // Only docx and odt are left here: the sheets have returned above, and any other extension was
    // replaced or ended in an error.
    auto text = ext == QLatin1String("docx") ? docxText(*zip, name) : odtText(*zip, name);
    if (!text)
        return text.error();
    // The format is judged on the text without marks, while the marked text goes along for the
    // list reader.
    const QString plain = withoutMarks(*text);
    return finishReading(out, readText(plain, *text, name, out), name);
}

} // namespace

// QByteArray and QString share their data until changed, so storing them here does not duplicate a
// large file.
QuestionSource QuestionSource::file(const QByteArray& bytes, const QString& fileName)
{
    QuestionSource s;
    s.kind = Kind::File;
    s.bytes = bytes;
    s.fileName = fileName;
    return s;
}

QuestionSource QuestionSource::paste(const QString& html, const QString& text)
{
    QuestionSource s;
    s.kind = Kind::Paste;
    s.html = html;
    s.text = text;
    return s;
}

QString questionFormatName(QuestionFormat format)
{
    // There is no default case, so a compiler that checks switches can point out a format added to
    // the enum but not named here. The empty string after the switch is for values outside the
    // enum.
    switch (format) {
    case QuestionFormat::Records:
        return QStringLiteral("pytania w zapisie Lumory");
    case QuestionFormat::Csv:
        return QStringLiteral("arkusz z pytaniem, trzema odpowiedziami i numerem dobrej");
    case QuestionFormat::Kahoot:
        return QStringLiteral("arkusz Kahoot!");
    case QuestionFormat::Quizizz:
        return QStringLiteral("arkusz Quizizz (Wayground)");
    case QuestionFormat::Aiken:
        return QStringLiteral("format Aiken (Moodle)");
    case QuestionFormat::Gift:
        return QStringLiteral("format GIFT (Moodle)");
    case QuestionFormat::List:
        // In the accusative, as a sentence beginning "Rozpoznano" needs it.
        return QStringLiteral("ponumerowaną listę pytań");
    }
    return {};
}

QString ReadQuestion::note() const
{
    if (!shortened())
        return {};
    QStringList quoted;
    for (const QString& a : dropped)
        quoted.append(QStringLiteral("„%1”").arg(a));
    // The quoted answers are put in last. An answer containing "%2" inserted earlier would have it
    // replaced by the next arg().
    return QStringLiteral("skrócone z %1 odpowiedzi, %2: %3")
        .arg(sourceAnswers.size())
        .arg(dropped.size() == 1 ? QStringLiteral("pominięta") : QStringLiteral("pominięte"))
        .arg(quoted.join(QStringLiteral(", ")));
}

std::optional<QuestionFields> shortenedQuestion(const ReadQuestion& question, const QList<int>& drop)
{
    const qsizetype count = question.sourceAnswers.size();
    // Exactly three answers must remain, so five need two indices in drop and four need one. A
    // question with three or fewer has nothing to leave out.
    if (count <= 3 || drop.size() != count - 3)
        return std::nullopt;
    // A repeated index has to be refused too: {1, 1} for five answers has the right size but would
    // leave four, and the loop below would write past the third slot.
    for (int i : drop)
        if (i < 0 || i >= count || i == question.sourceRight || drop.count(i) > 1)
            return std::nullopt;
    QuestionFields q;
    q.question = question.fields.question;
    int slot = 0;
    // Kept answers move up into slots 0 to 2, and the key is the right one's new slot plus one.
    // With five answers, sourceRight 3 and drop {0, 2}, answers 1, 3 and 4 stay; index 3 lands in
    // slot 1, so the key is 2.
    for (int i = 0; i < count; ++i) {
        if (drop.contains(i))
            continue;
        if (i == question.sourceRight)
            q.key = slot + 1;
        q.answers[size_t(slot++)] = question.sourceAnswers[i];
    }
    return q;
}

QString readCancelledMessage()
{
    return QStringLiteral("Wczytywanie przerwane.");
}

Result<QuestionReading> readQuestions(const QuestionSource& source, const ReadOptions& options)
{
    Collector out(options);
    if (source.kind == QuestionSource::Kind::Paste) {
        // The HTML keeps bold and underline, which the list reader wants,
        // and the numbers of lists that the plain text may lack; the plain
        // text is what a sheet's cells are (tabs between them).
        const QString plain = withoutMarks(source.text);
        const QString fromHtml = source.html.isEmpty() ? QString() : htmlText(source.html);
        const QString htmlPlain = withoutMarks(fromHtml);
        // HTML is chosen when it shows at least one numbered question and no fewer than the plain
        // text. Ten against none takes the HTML, five against seven the plain text, none against
        // none the plain text.
        const bool htmlList = !fromHtml.isEmpty() && numberedQuestions(htmlPlain) >= qMax(1, numberedQuestions(plain));
        // Without a list in the HTML its text is still used when the plain text is blank.
        const QString text = htmlList || plain.trimmed().isEmpty() ? htmlPlain : plain;
        const QString marked = htmlList ? fromHtml : text;
        // The empty file name keeps a paste out of the .csv branch of readText(). That call is an
        // argument here, so the Collector is filled before finishReading() looks at it.
        return finishReading(out, readText(text, marked, QString(), out), kPasted);
    }
    const QString name = displayName(source.fileName);
    const QString ext = extensionOf(source.fileName);
    const QByteArray& bytes = source.bytes;
    if (bytes.size() > kTextLimit)
        return Error { QStringLiteral("%1 ma %2 MB; plik z pytaniami do zestawu (najwyżej %3) bywa tysiąc razy mniejszy.")
                           .arg(name)
                           .arg(bytes.size() / (1024 * 1024))
                           .arg(questionCount(SetQuestionLimit)) };
    // The content goes before the name, so a workbook saved under another extension is still
    // opened. Everything after this line is known not to start as a ZIP.
    if (OfficeZip::looksLikeZip(bytes))
        return readOffice(bytes, name, ext, out);
    if (ext == QLatin1String("xlsx") || ext == QLatin1String("ods") || ext == QLatin1String("docx") || ext == QLatin1String("odt"))
        return Error { QStringLiteral("%1 nie jest poprawnym plikiem .%2: brak spakowanej zawartości; może jest uszkodzony "
                                      "albo zapisany tylko w części")
                           .arg(name, ext) };
    // This and the PDF test come before decodeText(), which could give only a general message or
    // take the bytes for text; here the teacher learns how to convert the file.
    if (bytes.startsWith("\xD0\xCF\x11\xE0"))
        return Error { QStringLiteral("%1 jest w starym formacie pakietu Office (.xls, .doc) albo zabezpieczony hasłem. Otwórz go i "
                                      "zapisz jako .xlsx, .docx lub .ods, .odt (bez hasła).")
                           .arg(name) };
    if (bytes.startsWith("%PDF"))
        return Error { QStringLiteral("%1 jest plikiem PDF, którego program nie czyta. Otwórz go, zaznacz pytania, skopiuj je i "
                                      "wklej w edytorze („Wklej pytania”).")
                           .arg(name) };
    auto text = decodeText(bytes, name);
    if (!text)
        return text.error();
    // A text file has no bold or underline to keep, so the same string serves as plain and as
    // marked text.
    return finishReading(out, readText(*text, *text, source.fileName, out), name);
}

Result<QuestionReading> readQuestionFile(const QString& path, const ReadOptions& options)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("%1: nie można odczytać (%2)").arg(QFileInfo(path).fileName(), fileErrorReason(f)) };
    // One byte over the limit is enough for readQuestions() to refuse the file with its usual
    // message, without loading all of it into memory.
    if (f.size() > kTextLimit)
        return readQuestions(QuestionSource::file(f.read(kTextLimit + 1), path), options);
    return readQuestions(QuestionSource::file(f.readAll(), path), options);
}

} // namespace lumora::packing
