#include "PakTool.h"

#include "data/CaptionLine.h"
#include "data/Cp1250.h"
#include "data/FileReason.h"
#include "data/Jpeg.h"
#include "data/PakWriter.h"
#include "data/TextLines.h"
#include "data/VfsPak.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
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
// code page cannot hold.
Result<QByteArray> textTo1250(const QByteArray& bytes, const QString& fileName)
{
    const QString text = decodeUtf8OrCp1250(bytes);
    auto encoded = encodeCp1250(text);
    if (encoded)
        return encoded;
    const QStringList lines = splitTextLines(text);
    for (int i = 0; i < lines.size(); ++i)
        if (auto line = encodeCp1250(lines[i]); !line)
            return Error { QStringLiteral("%1, wiersz %2: %3").arg(fileName).arg(i + 1).arg(line.error().message) };
    return Error { QStringLiteral("%1: %2").arg(fileName, encoded.error().message) };
}

bool isPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

// A picture file of the folder as a picture, JPEG through our decoder,
// PNG through Qt's reader; a JPEG that libjpeg had to patch up is refused.
Result<QImage> readPicture(const QString& path)
{
    auto bytes = readWhole(path);
    if (!bytes)
        return bytes.error();
    const QString name = QFileInfo(path).fileName();
    if (looksLikeJpeg(*bytes)) {
        JpegWarnings warnings;
        auto image = decodeJpeg(*bytes, &warnings);
        if (!image)
            return Error { QStringLiteral("%1: %2").arg(name, image.error().message) };
        if (warnings.count > 0)
            return Error { QStringLiteral("%1: uszkodzony obraz JPEG (%2)").arg(name, warnings.last) };
        return image;
    }
    if (isPng(*bytes)) {
        QImage image = QImage::fromData(*bytes, "PNG");
        if (image.isNull())
            return Error { QStringLiteral("%1: uszkodzony obraz PNG").arg(name) };
        return image;
    }
    return Error { QStringLiteral("%1: to nie jest obraz JPEG ani PNG").arg(name) };
}

// Scaled to cover the picture size and cut to it around the centre;
// transparent parts of a PNG go onto white.
QImage toSetPicture(const QImage& source)
{
    const QImage scaled = source.scaled(kPictureSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage out(kPictureSize, QImage::Format_RGB888);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QPoint(0, 0), scaled,
                QRect((scaled.width() - kPictureSize.width()) / 2, (scaled.height() - kPictureSize.height()) / 2,
                      kPictureSize.width(), kPictureSize.height()));
    return out;
}

// Picture N of a folder: "ImN" or "N", then ".jpg", ".jpeg" or ".png".
const QRegularExpression kPictureName(QStringLiteral("^(?:im)?0*([0-9]{1,6})\\.(?:jpe?g|png)$"),
                                      QRegularExpression::CaseInsensitiveOption);

QString fileOf(const QString& folder, const QString& name)
{
    for (const QString& entry : QDir(folder).entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(entry);
    return {};
}

QStringList checkCaptions(const QStringList& lines)
{
    QStringList problems;
    for (int i = 0; i < lines.size(); ++i)
        for (const QString& p : checkCaptionLine(lines[i]))
            problems.append(QStringLiteral("%1, wiersz %2: %3").arg(kTexts).arg(i + 1).arg(p));
    return problems;
}

Status writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size() && f.commit())
        return success();
    return Error { QStringLiteral("%1: nie można zapisać (%2)").arg(path, fileErrorReason(f)) };
}

} // namespace

QStringList createSet(const QString& folder, const QString& setFile, QString* summary)
{
    QDir dir(folder);
    if (!dir.exists())
        return { QStringLiteral("%1: nie ma takiego folderu").arg(folder) };
    const QString textsPath = fileOf(folder, kTexts);
    if (textsPath.isEmpty())
        return { QStringLiteral("%1: brak pliku %2").arg(folder, kTexts) };
    auto raw = readWhole(textsPath);
    if (!raw)
        return { raw.error().message };

    QStringList problems;
    QByteArray body = *raw;
    if (const qsizetype zero = body.indexOf('\0'); zero >= 0) {
        problems.append(QStringLiteral("%1: zawiera bajt zerowy; program nie czyta tekstu dalej").arg(kTexts));
        body.truncate(zero);
    }
    const QStringList lines = splitTextLines(decodeUtf8OrCp1250(body));
    if (lines.isEmpty())
        problems.append(QStringLiteral("%1: plik jest pusty").arg(kTexts));
    problems += checkCaptions(lines);
    QByteArray captions;
    for (int i = 0; i < lines.size(); ++i) {
        auto encoded = encodeCp1250(lines[i]);
        if (!encoded)
            problems.append(QStringLiteral("%1, wiersz %2: %3").arg(kTexts).arg(i + 1).arg(encoded.error().message));
        else
            captions += *encoded + "\r\n";
    }

    // Sort the folder's files into pictures by number and the rest.
    QMap<int, QStringList> pictures;
    QStringList others;
    for (const QString& entry : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (entry.compare(QFileInfo(textsPath).fileName(), Qt::CaseSensitive) == 0)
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

    PakWriter pak;
    (void)pak.add(kTexts, captions);
    for (int n = 1; n <= lines.size(); ++n) {
        const QStringList files = pictures.value(n);
        if (files.isEmpty()) {
            problems.append(QStringLiteral("%1, wiersz %2: brak obrazka (Im%2.jpg, Im%2.png, %2.jpg ...)").arg(kTexts).arg(n));
            continue;
        }
        if (files.size() > 1) {
            problems.append(QStringLiteral("%1, wiersz %2: kilka obrazków (%3)").arg(kTexts).arg(n).arg(files.join(", ")));
            continue;
        }
        auto image = readPicture(dir.filePath(files.first()));
        if (!image) {
            problems.append(QStringLiteral("%1, wiersz %2: %3").arg(kTexts).arg(n).arg(image.error().message));
            continue;
        }
        const QByteArray jpeg = encodeJpeg(toSetPicture(*image), 90);
        if (jpeg.isEmpty())
            problems.append(QStringLiteral("%1: nie udało się zapisać jako JPEG").arg(files.first()));
        else if (Status s = pak.add(QStringLiteral("Im%1.jpg").arg(n), jpeg); !s)
            problems.append(s.error().message);
    }
    for (const QString& other : others) {
        auto bytes = readWhole(dir.filePath(other));
        if (!bytes) {
            problems.append(bytes.error().message);
            continue;
        }
        // Extra files (credits, notes) are for people, not for the program,
        // and may name authors in any script: they are packed unchanged.
        if (Status s = pak.add(other, *bytes); !s)
            problems.append(s.error().message);
    }
    if (!problems.isEmpty())
        return problems;
    if (Status s = pak.writeTo(setFile); !s)
        return { s.error().message };
    if (summary)
        *summary = QStringLiteral("%1: %2 obrazków, %3 innych plików").arg(setFile).arg(lines.size()).arg(others.size());
    return {};
}

QStringList verifySet(const QString& setFile, QString* summary)
{
    TVfsPAK pak;
    auto opened = pak.Open(setFile, fmOpenRead);
    if (!opened)
        return { opened.error().message };
    if (!*opened)
        return { QStringLiteral("%1: to nie jest archiwum (brak „PACK” na początku)").arg(setFile) };

    QStringList problems;
    QSet<QString> seen;
    for (int i = 0; i < pak.Names().size(); ++i) {
        const QString name = pak.Names().at(i);
        if (seen.contains(name.toLower()))
            problems.append(QStringLiteral("%1: pozycja %2 (%3) powtarza nazwę; program jej nie odczyta")
                                .arg(setFile).arg(i).arg(name));
        seen.insert(name.toLower());
        if (auto r = pak.ExtractAt(i); !r)
            problems.append(r.error().message);
    }

    auto texts = pak.Extract(kTexts);
    if (!texts)
        return problems << QStringLiteral("%1: brak pliku %2").arg(setFile, kTexts);
    const QStringList lines = linesFromCp1250(*texts);
    if (lines.isEmpty())
        problems.append(QStringLiteral("%1: plik jest pusty").arg(kTexts));
    problems += checkCaptions(lines);

    for (int n = 1; n <= lines.size(); ++n) {
        const QString member = QStringLiteral("Im%1.jpg").arg(n);
        auto bytes = pak.Extract(member);
        if (!bytes) {
            // A member that is there but can't be read was reported above.
            if (!pak.Contains(member))
                problems.append(QStringLiteral("%1, wiersz %2: brak obrazka %3").arg(kTexts).arg(n).arg(member));
            continue;
        }
        JpegWarnings warnings;
        auto image = decodeJpeg(*bytes, &warnings);
        if (!image)
            problems.append(QStringLiteral("%1: %2").arg(member, image.error().message));
        else if (warnings.count > 0)
            problems.append(QStringLiteral("%1: uszkodzony obraz JPEG (%2)").arg(member, warnings.last));
        else if (image->size() != kPictureSize)
            problems.append(QStringLiteral("%1: ma %2 × %3 pikseli zamiast %4 × %5")
                                .arg(member)
                                .arg(image->width())
                                .arg(image->height())
                                .arg(kPictureSize.width())
                                .arg(kPictureSize.height()));
    }
    static const QRegularExpression member(QStringLiteral("^im([0-9]+)\\.jpg$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : pak.Names()) {
        const auto m = member.match(name);
        if (m.hasMatch() && (m.captured(1).toInt() < 1 || m.captured(1).toInt() > lines.size()))
            problems.append(QStringLiteral("%1: nie ma wiersza nr %2 w %3").arg(name, m.captured(1), kTexts));
    }
    if (summary)
        *summary = QStringLiteral("%1: %2 obrazków, %3 pozycji").arg(setFile).arg(lines.size()).arg(pak.Names().size());
    return problems;
}

QStringList packRaw(const QString& outFile, const QStringList& files)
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
        if (bytes && name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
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

QStringList extractSet(const QString& setFile, const QString& dirPath)
{
    TVfsPAK pak;
    auto opened = pak.Open(setFile, fmOpenRead);
    if (!opened)
        return { opened.error().message };
    if (!*opened)
        return { QStringLiteral("%1: to nie jest archiwum").arg(setFile) };
    if (!QDir().mkpath(dirPath))
        return { QStringLiteral("%1: nie można utworzyć folderu").arg(dirPath) };
    QStringList problems;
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

int run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = args.value(0);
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
    if (command == QLatin1String("create") && args.size() == 3) {
        QStringList problems = createSet(args[2], args[1], &summary);
        if (!problems.isEmpty())
            problems.append(QStringLiteral("Nic nie zapisano."));
        return finish(problems, summary);
    }
    if (command == QLatin1String("verify") && args.size() == 2)
        return finish(verifySet(args[1], &summary), summary.isEmpty() ? summary : QStringLiteral("OK ") + summary);
    if (command == QLatin1String("list") && args.size() == 2) {
        TVfsPAK pak;
        auto opened = pak.Open(args[1], fmOpenRead);
        if (!opened)
            return finish({ opened.error().message }, {});
        if (!*opened)
            return finish({ QStringLiteral("%1: to nie jest archiwum").arg(args[1]) }, {});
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
    if (command == QLatin1String("extract") && args.size() == 3)
        return finish(extractSet(args[1], args[2]), {});
    if (command == QLatin1String("pack-raw") && args.size() >= 3)
        return finish(packRaw(args[1], args.mid(2)), {});
    if (command == QLatin1String("to1250") && args.size() == 3)
        return finish(convertTextTo1250(args[1], args[2]), {});

    err << "Użycie:\n"
           "  lumora-pak create ZESTAW.dat FOLDER     spakuj folder (Teksty.txt i obrazki) w zestaw\n"
           "  lumora-pak verify ZESTAW.dat            sprawdź zestaw\n"
           "  lumora-pak list ZESTAW.dat              wypisz zawartość\n"
           "  lumora-pak extract ZESTAW.dat FOLDER    rozpakuj do folderu\n"
           "  lumora-pak pack-raw WYJ.dat PLIK...     spakuj pliki bez zmian (teksty w Windows-1250)\n"
           "  lumora-pak to1250 WE.txt WYJ.txt        zamień tekst na Windows-1250\n";
    err.flush();
    return 2;
}

} // namespace lumora::pak
