// SPDX-License-Identifier: GPL-3.0-or-later
#include "PakTool.h"

#include "packing/CaptionRules.h"
#include "packing/PicturePrep.h"
#include "packing/QuestionReader.h"
#include "packing/QuestionRules.h"
#include "packing/SetPacker.h"
#include "packing/TextInput.h"

#include "PakManual.h"

#include "data/Cp1250.h"
#include "data/FileReason.h"
#include "data/Jpeg.h"
#include "packing/PakWriter.h"
#include "data/QuestionRecord.h"
#include "data/TextLines.h"
#include "data/VfsPak.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace lumora::pak {

namespace {

const QString kTexts = QStringLiteral("Teksty.txt");

Result<QByteArray> readWhole(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("%1: nie można odczytać (%2)").arg(path, fileErrorReason(f)) };
    return f.readAll();
}

// A text written by a person, UTF-8 or Windows-1250, as Windows-1250 with
// its line breaks kept; the error names the line of the first character the
// code page cannot hold, or of a damaged byte in a UTF-8 file.
Result<QByteArray> textTo1250(const QByteArray& bytes, const QString& fileName)
{
    auto text = packing::readTeacherText(bytes, fileName);
    if (!text)
        return text.error();
    auto encoded = encodeCp1250(*text);
    if (encoded)
        return encoded;
    const QStringList lines = splitTextLines(*text);
    for (int i = 0; i < lines.size(); ++i)
        if (auto line = encodeCp1250(lines[i]); !line)
            return Error { QStringLiteral("%1, wiersz %2: %3").arg(fileName).arg(i + 1).arg(line.error().message) };
    return Error { QStringLiteral("%1: %2").arg(fileName, encoded.error().message) };
}

// Picture N of a folder: "ImN" or "N", then the extension of a photo.
const QRegularExpression kPictureName(QStringLiteral("^(?:im)?0*([0-9]{1,6})\\.(?:jpe?g|png|webp|bmp|tiff?)$"),
                                      QRegularExpression::CaseInsensitiveOption);

QString fileOf(const QString& folder, const QString& name)
{
    for (const QString& entry : QDir(folder).entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(entry);
    return {};
}

// The lines of a text file a teacher wrote (UTF-8 or Windows-1250). A zero
// byte, where the program stops reading, is a problem; the text before it
// is still checked.
Result<QStringList> readTeacherLines(const QString& path, const QString& fileName, QStringList& problems)
{
    auto raw = readWhole(path);
    if (!raw)
        return raw.error();
    QByteArray body = *raw;
    if (const qsizetype zero = body.indexOf('\0'); zero >= 0) {
        problems.append(QStringLiteral("%1: zawiera bajt zerowy; program nie czyta tekstu dalej").arg(fileName));
        body.truncate(zero);
    }
    auto text = packing::readTeacherText(body, fileName);
    if (!text)
        return text.error();
    return splitTextLines(*text);
}

// Opens a set for list and extract: what is wrong with a file that is no
// set archive, or empty when it opened. An empty file reads as an archive
// without members, which is no set either.
QString openSetArchive(TVfsPAK& pak, const QString& path)
{
    auto opened = pak.Open(path, fmOpenRead);
    if (!opened)
        return opened.error().message;
    if (!*opened)
        return QStringLiteral("%1: to nie jest archiwum").arg(path);
    if (pak.Names().isEmpty())
        return QFileInfo(path).size() == 0
            ? QStringLiteral("%1: plik jest pusty (0 bajtów); to nie jest zestaw obrazków").arg(path)
            : QStringLiteral("%1: archiwum jest puste, nie ma w nim żadnego pliku").arg(path);
    return {};
}

Status writeBytes(const QString& path, const QByteArray& bytes)
{
    if (const QString why = writeWholeFile(path, bytes); !why.isEmpty())
        return Error { QStringLiteral("%1: nie można zapisać (%2)").arg(path, why) };
    return success();
}

} // namespace

QStringList createSet(const QString& folder, const QString& setFile, QString* summary, QStringList* warnings)
{
    QDir dir(folder);
    if (!dir.exists())
        return { QStringLiteral("%1: nie ma takiego folderu").arg(folder) };
    const QString textsPath = fileOf(folder, kTexts);
    const QString questionsPath = fileOf(folder, QuestionsMember);
    // A folder of questions alone makes a set without pictures.
    if (textsPath.isEmpty() && questionsPath.isEmpty())
        return { QStringLiteral("%1: brak pliku %2").arg(folder, kTexts) };

    QStringList problems;
    QStringList notes;
    QStringList lines;
    if (!textsPath.isEmpty()) {
        auto text = readTeacherLines(textsPath, kTexts, problems);
        if (!text)
            return problems << text.error().message;
        lines = *text;
        if (lines.isEmpty() && questionsPath.isEmpty())
            problems.append(QStringLiteral("%1: plik jest pusty").arg(kTexts));
    }
    QStringList questions;
    if (!questionsPath.isEmpty()) {
        auto text = readTeacherLines(questionsPath, QuestionsMember, problems);
        if (!text)
            return problems << text.error().message;
        const packing::CheckedQuestions checked
            = packing::checkQuestionLines(*text, packing::Questions::Normalise, QuestionsMember);
        problems += checked.problems;
        notes += checked.warnings;
        questions = checked.lines;
    }
    // Names go in trimmed and in capitals, as the recognition game compares them.
    const packing::CheckedCaptions checked = packing::checkCaptionLines(lines, packing::Names::Normalise, kTexts);
    problems += checked.problems;
    notes += checked.warnings;
    const QStringList& captions = checked.lines;

    // Sort the folder's files into pictures by number and the rest.
    QMap<int, QStringList> pictures;
    QStringList others;
    for (const QString& entry : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if ((!textsPath.isEmpty() && entry.compare(QFileInfo(textsPath).fileName(), Qt::CaseSensitive) == 0)
            || (!questionsPath.isEmpty() && entry.compare(QFileInfo(questionsPath).fileName(), Qt::CaseSensitive) == 0))
            continue;
        const auto m = kPictureName.match(entry);
        if (m.hasMatch())
            pictures[m.captured(1).toInt()].append(entry);
        else
            others.append(entry);
    }
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        if (it.key() < 1 || it.key() > lines.size())
            problems.append(QStringLiteral("%1: nie ma wiersza nr %2 w %3").arg(it.value().join(", ")).arg(it.key()).arg(kTexts));

    QList<packing::PictureJob> jobs;
    for (int n = 1; n <= lines.size(); ++n) {
        const QStringList files = pictures.value(n);
        if (files.isEmpty())
            problems.append(QStringLiteral("%1, wiersz %2: brak obrazka (Im%2.jpg, Im%2.png, %2.jpg ...)").arg(kTexts).arg(n));
        else if (files.size() > 1)
            problems.append(QStringLiteral("%1, wiersz %2: kilka obrazków (%3)").arg(kTexts).arg(n).arg(files.join(", ")));
        else
            jobs.append({ dir.filePath(files.first()), {}, {} });
    }
    // Pictures are prepared only for a folder that is otherwise sound: the
    // slow part is not worth doing for a set that won't be written.
    QList<QByteArray> jpegs;
    if (problems.isEmpty()) {
        const QList<packing::PreparedPicture> prepared = packing::prepareAll(jobs);
        for (int i = 0; i < prepared.size(); ++i) {
            if (prepared[i].jpeg.isEmpty())
                problems.append(QStringLiteral("%1, wiersz %2: %3").arg(kTexts).arg(i + 1).arg(prepared[i].error));
            jpegs.append(prepared[i].jpeg);
        }
    }
    QList<QPair<QString, QByteArray>> extras;
    for (const QString& other : others) {
        // Extra files (credits, notes) are for people, not for the program,
        // and may name authors in any script: they are packed unchanged.
        if (auto bytes = readWhole(dir.filePath(other)); bytes)
            extras.append({ other, *bytes });
        else
            problems.append(bytes.error().message);
    }
    if (warnings)
        *warnings = notes;
    if (!problems.isEmpty())
        return problems;
    QString error;
    if (!packing::writeSetFile(setFile, packing::SetFileContents { captions, jpegs, questions, extras }, &error))
        return { error };
    if (summary)
        *summary = QStringLiteral("%1: %2%3, %4")
                       .arg(setFile,
                            packing::polishCount(int(lines.size()), QStringLiteral("obrazek"), QStringLiteral("obrazki"),
                                                 QStringLiteral("obrazków")),
                            questions.isEmpty() ? QString() : QStringLiteral(", ") + packing::questionCount(int(questions.size())),
                            packing::polishCount(int(others.size()), QStringLiteral("inny plik"),
                                                 QStringLiteral("inne pliki"), QStringLiteral("innych plików")));
    return {};
}

QStringList verifySet(const QString& setFile, QString* summary, QStringList* warnings)
{
    QStringList problems;
    packing::verifySetFile(setFile, &problems, warnings, summary);
    return problems;
}

QStringList packRaw(const QString& outFile, const QStringList& files, RawTexts texts)
{
    QStringList problems;
    PakWriter pak;
    QSet<QString> names;
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        if (names.contains(name.toLower())) {
            problems.append(QStringLiteral("%1: ta nazwa już jest w archiwum").arg(path));
            continue;
        }
        names.insert(name.toLower());
        auto bytes = readWhole(path);
        if (bytes && texts == RawTexts::To1250 && name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            bytes = textTo1250(*bytes, name);
        if (!bytes) {
            problems.append(bytes.error().message);
            continue;
        }
        if (Status s = pak.add(name, *bytes); !s)
            problems.append(s.error().message);
    }
    if (!problems.isEmpty())
        return problems;
    if (Status s = pak.writeTo(outFile); !s)
        return { s.error().message };
    return {};
}

QStringList extractSet(const QString& setFile, const QString& dirPath, Overwrite overwrite)
{
    TVfsPAK pak;
    if (const QString problem = openSetArchive(pak, setFile); !problem.isEmpty())
        return { problem };
    QStringList problems;
    QList<int> members;
    QSet<QString> written;
    for (int i = 0; i < pak.Names().size(); ++i) {
        const QString name = pak.Names().at(i);
        // Names come from the file: one that would climb out of the folder
        // or into a subfolder is not written.
        if (name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".") || name == QLatin1String("..")) {
            problems.append(QStringLiteral("pozycja %1: niedozwolona nazwa „%2”").arg(i).arg(name));
            continue;
        }
        if (written.contains(name.toLower()))
            continue; // the program reads only the first entry of a name
        written.insert(name.toLower());
        members.append(i);
    }
    // A teacher's own files are never replaced unasked, nor are files that
    // differ only in capitals (the program finds either).
    if (overwrite == Overwrite::No) {
        QStringList there;
        for (const QString& entry : QDir(dirPath).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (written.contains(entry.toLower()))
                there.append(QDir(dirPath).filePath(entry));
        if (!there.isEmpty()) {
            for (const QString& path : there)
                problems.append(QStringLiteral("%1: plik już jest w folderze").arg(path));
            problems.append(QStringLiteral("Nic nie rozpakowano. By zastąpić te pliki plikami zestawu: "
                                           "lumora-pak extract --nadpisz %1 %2")
                                .arg(setFile, dirPath));
            return problems;
        }
    }
    if (!QDir().mkpath(dirPath))
        return { QStringLiteral("%1: nie można utworzyć folderu").arg(dirPath) };
    for (const int i : members) {
        const QString name = pak.Names().at(i);
        auto bytes = pak.ExtractAt(i);
        if (!bytes) {
            problems.append(bytes.error().message);
            continue;
        }
        if (Status s = writeBytes(QDir(dirPath).filePath(name), *bytes); !s)
            problems.append(s.error().message);
    }
    return problems;
}

QStringList convertTextTo1250(const QString& inFile, const QString& outFile)
{
    auto bytes = readWhole(inFile);
    if (bytes)
        bytes = textTo1250(*bytes, QFileInfo(inFile).fileName());
    if (!bytes)
        return { bytes.error().message };
    if (Status s = writeBytes(outFile, *bytes); !s)
        return { s.error().message };
    return {};
}

int printQuestions(const QStringList& files, QTextStream& out, QTextStream& err)
{
    int status = 0;
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        auto read = packing::readQuestionFile(file);
        if (!read) {
            err << read.error().message << '\n';
            err.flush();
            status = 1;
            continue;
        }
        for (const packing::ReadQuestion& q : read->questions) {
            out << questionRecord(q.fields) << '\n';
            if (q.shortened()) {
                out.flush();
                err << QStringLiteral("Uwaga: %1, %2: %3").arg(name, q.place, q.note()) << '\n';
                err.flush();
            }
        }
        out.flush();
        for (const packing::RefusedQuestion& r : read->refused)
            err << QStringLiteral("%1, %2").arg(name, r.message()) << '\n';
        err << name << QStringLiteral(": ") << read->summary << '\n';
        err.flush();
        if (read->questions.isEmpty())
            status = 1;
    }
    return status;
}

namespace {

// The command list comes from the manual page's source, so that --help
// and the page say the same.
QString usage()
{
    return QStringLiteral("Użycie:\n") + QString::fromUtf8(kManualCommandLines);
}

} // namespace

int run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = args.value(0);
    if (args.size() == 1 && (command == QLatin1String("--help") || command == QLatin1String("-h"))) {
        out << usage();
        out.flush();
        return 0;
    }
    auto finish = [&](const QStringList& problems, const QString& summary) {
        for (const QString& p : problems)
            err << p << '\n';
        if (problems.isEmpty() && !summary.isEmpty())
            out << summary << '\n';
        err.flush();
        out.flush();
        return problems.isEmpty() ? 0 : 1;
    };
    QString summary;
    // Warnings don't stop anything; they are shown before the outcome.
    auto warn = [&](const QStringList& warnings) {
        for (const QString& w : warnings)
            err << QStringLiteral("Uwaga: ") << w << '\n';
    };
    QStringList warnings;
    if (command == QLatin1String("create") && args.size() == 3) {
        QStringList problems = createSet(args[2], args[1], &summary, &warnings);
        warn(warnings);
        if (!problems.isEmpty())
            problems.append(QStringLiteral("Nic nie zapisano."));
        return finish(problems, summary);
    }
    if (command == QLatin1String("verify") && args.size() == 2) {
        const QStringList problems = verifySet(args[1], &summary, &warnings);
        warn(warnings);
        return finish(problems, summary.isEmpty() ? summary : QStringLiteral("OK ") + summary);
    }
    if (command == QLatin1String("list") && args.size() == 2) {
        TVfsPAK pak;
        if (const QString problem = openSetArchive(pak, args[1]); !problem.isEmpty())
            return finish({ problem }, {});
        QStringList problems;
        for (int i = 0; i < pak.Names().size(); ++i) {
            auto bytes = pak.ExtractAt(i);
            if (bytes)
                out << pak.Names().at(i) << '\t' << bytes->size() << '\n';
            else
                problems.append(bytes.error().message);
        }
        return finish(problems, {});
    }
    if (command == QLatin1String("extract") && args.size() == 3 && !args[1].startsWith(QLatin1String("--")))
        return finish(extractSet(args[1], args[2]), {});
    if (command == QLatin1String("extract") && args.size() == 4 && args[1] == QLatin1String("--nadpisz"))
        return finish(extractSet(args[2], args[3], Overwrite::Yes), {});
    if (command == QLatin1String("pack-raw") && args.size() >= 4 && args[1] == QLatin1String("--1250"))
        return finish(packRaw(args[2], args.mid(3), RawTexts::To1250), {});
    if (command == QLatin1String("pack-raw") && args.size() >= 3 && !args[1].startsWith(QLatin1String("--")))
        return finish(packRaw(args[1], args.mid(2), RawTexts::AsTheyAre), {});
    if (command == QLatin1String("to1250") && args.size() == 3)
        return finish(convertTextTo1250(args[1], args[2]), {});
    if (command == QLatin1String("pytania") && args.size() >= 2)
        return printQuestions(args.mid(1), out, err);

    err << usage();
    err.flush();
    return 2;
}

} // namespace lumora::pak
