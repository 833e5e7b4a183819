// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-artgen: draws the program's built-in pictures, icons, clock glyphs
// and sounds, and the naturalists' pictures, into the source tree.
//
// Usage (from the repository root, no display needed):
//   QT_QPA_PLATFORM=offscreen build/tools/artgen/lumora-artgen [repository-root]

#include "ActivityWindows.h"
#include "Collage.h"
#include "Glyphs.h"
#include "MainPanel.h"
#include "MapWindow.h"
#include "Paint.h"
#include "Portraits.h"
#include "Sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

using namespace artgen;

namespace {

struct Output {
    QString root;
    int written = 0;
    int failed = 0;

    void report(bool ok, const QString &rel)
    {
        QTextStream out(ok ? stdout : stderr);
        out << (ok ? "wrote " : "FAILED ") << rel << Qt::endl;
        ok ? ++written : ++failed;
    }
    void jpeg(const QString &rel, const QImage &img) { report(saveJpeg(img, root + rel), rel); }
    void png(const QString &rel, const QImage &img) { report(savePng(img, root + rel), rel); }
    void bmp(const QString &rel, const QImage &img)
    {
        QDir().mkpath(QFileInfo(root + rel).absolutePath());
        report(img.save(root + rel, "BMP"), rel);
    }
    void bytes(const QString &rel, const QByteArray &data)
    {
        QFile f(root + rel);
        report(f.open(QIODevice::WriteOnly) && f.write(data) == data.size(), rel);
    }
};

// The heading strips of the activities: resource name and title.
struct Heading { const char *name; const char *title; };
const Heading kHeadings[] = {
    {"Sprawdz", "Sprawdź, ile wiesz"},
    {"Rekordy", "Rekordy w świecie przyrody"},
    {"Puzzle", "Puzzle"},
    {"Coto", "Rozpoznaj to zwierzę"},
    {"Przyrodnicy", "Wielcy przyrodnicy"},
    {"Gdzie", "Zwierzęta na kontynentach"},
    {"OProgramie", "O programie"},
};

// Photographs of the collage, in content/collage/ (credits beside them).
const char *const kCollagePhotos[] = {"giraffe.jpg",  "panda.jpg",         "polar_bear.jpg",
                                      "kangaroo.jpg", "scarlet_macaw.jpg", "owl.jpg"};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!loadFonts()) {
        QTextStream(stderr) << "The DejaVu fonts are missing (Debian package fonts-dejavu-core)."
                            << Qt::endl;
        return 2;
    }
    Output out;
    out.root = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath() + '/';
    if (!QDir(out.root + "resources").exists()) {
        QTextStream(stderr) << "Not a Lumora source tree: " << out.root << Qt::endl;
        return 2;
    }
    const QString art = QStringLiteral("resources/art/");

    out.jpeg(art + "TloGlowne.jpg", mainBackground());
    out.jpeg(art + "PodOkrogle.jpg", roundButtons());
    for (const Heading &h : kHeadings)
        out.jpeg(art + QLatin1String(h.name) + ".jpg", headingStrip(QString::fromUtf8(h.title)));

    const QImage quiz = quizBackground();
    out.jpeg(art + "TForm2.jpg", quiz);
    out.jpeg(art + "Strzalka.jpg", quizArrow(quiz));
    out.jpeg(art + "TFormPuz.jpg", puzzleBackground());
    out.jpeg(art + "TFormGdzie.jpg", recogniseBackground());
    out.jpeg(art + "TFOdkrywcy.jpg", naturalistsBackground());
    out.jpeg(art + "TFmapy.jpg", mapBackground());
    out.jpeg(art + "TFAutor.jpg", aboutBackground());

    QStringList photos, missing;
    for (const char *f : kCollagePhotos)
        photos << out.root + "content/collage/" + QLatin1String(f);
    const QImage collage = animalCollage(photos, &missing);
    for (const QString &m : missing)
        QTextStream(stderr) << "missing photograph " << m << Qt::endl;
    out.failed += int(missing.size());
    out.jpeg(art + "GdzieCzolo.jpg", collage);

    out.bmp(art + "Z1.bmp", clockGlyph(ClockGlyph::On));
    out.bmp(art + "Z2.bmp", clockGlyph(ClockGlyph::Off));
    out.bmp(art + "Z3.bmp", clockGlyph(ClockGlyph::Locked));
    out.png(art + "MAINICON.png", programIcon(32));
    for (int size : {16, 32, 48, 64, 128, 256})
        out.png(art + QStringLiteral("icons/lumora-%1.png").arg(size), programIcon(size));
    for (int size : {16, 32, 48, 64, 128, 256})
        out.png(art + QStringLiteral("icons/lumora-zestawy-%1.png").arg(size), editorIcon(size));

    out.bytes(art + "Plum.wav", waveFile(plumSound()));
    out.bytes(art + "Plim.wav", waveFile(plimSound()));

    const QString nat = QStringLiteral("content/naturalists/");
    out.jpeg(nat + "book.jpg", bookPicture());
    out.jpeg(nat + "Arystoteles.jpg", naturalistCard(Naturalist::Arystoteles));
    out.jpeg(nat + "Teofrast.jpg", naturalistCard(Naturalist::Teofrast));
    out.jpeg(nat + "Humboldt.jpg", naturalistCard(Naturalist::Humboldt));
    out.jpeg(nat + "Darwin.jpg", naturalistCard(Naturalist::Darwin));
    out.jpeg(nat + "Szafer.jpg", naturalistCard(Naturalist::Szafer));

    QTextStream(stdout) << out.written << " files written, " << out.failed << " failures" << Qt::endl;
    return out.failed == 0 ? 0 : 1;
}
