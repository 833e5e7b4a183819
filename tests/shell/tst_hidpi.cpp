// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen scaled by 1 and by 2. The scale factor is read
// once when the application starts, so the test runs itself twice as a child
// process ("--grab") that shows the program's windows with the real artwork
// on an offscreen screen of 1024 x 768 logical pixels and saves grabs of them.
// A second kind of child ("--fit") starts the program on a small or a large
// screen at a large desktop scale and says where the panel landed.

#include "shell/ProgramState.h"
#include "shell/DataHooks.h"
#include "shell/ProgramWindows.h"
#include "shell/ScreenScale.h"
#include "shell/TForm1.h"
#include "support/Fakes.h"
#include "support/NoShellData.h"
#include "ui/ErrorReport.h"
#include "ui/Label.h"
#include "ui/ResourcePictures.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;

namespace {

constexpr int kScreenW = 1024, kScreenH = 768;
// Centred on the screen, 4 pixels above the middle.
const QPoint kPanel((kScreenW - 800) / 2, (kScreenH - 580) / 2);

QImage grabOf(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The program in a child process: the application object made as the
// program's entry makes it, and the windows shown with the real artwork.
struct ChildProgram {
    int argc = 1;
    char name[10] = "tst_hidpi";
    char* argv[2] = { name, nullptr };
    std::unique_ptr<ui::Application> app = shell::startApplication(argc, argv);
    test::FakeServices fakes;
    test::NoShellData data;
    std::unique_ptr<shell::TForm1> form1;

    ChildProgram()
    {
        ui::setErrorBoxes(&fakes.boxes);
        shell::installPictureLoader();
        program().services = fakes.services();
        form1.reset(shell::createWindows(fakes.services(), &data).Form1);
        form1->show();
        QCoreApplication::processEvents();
    }
    ~ChildProgram()
    {
        form1.reset();
        ui::setErrorBoxes(nullptr);
    }
};

// Child: writes the scale the program draws at and the panel's rectangle
// in the screen's own pixels.
int fitMain(const QString& outFile)
{
    ChildProgram child;
    const qreal dpr = child.form1->devicePixelRatioF();
    const QRect panel(child.form1->PTlo->mapToGlobal(QPoint(0, 0)), child.form1->PTlo->size());
    QFile out(outFile);
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    out.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                  .arg(dpr)
                  .arg(panel.x() * dpr)
                  .arg(panel.y() * dpr)
                  .arg((panel.x() + panel.width()) * dpr)
                  .arg((panel.y() + panel.height()) * dpr)
                  .toLatin1());
    return 0;
}

// Child: grabs the main window at start and with the about window open,
// and writes the rectangles of the captions.
int grabMain(const QString& outDir)
{
    ChildProgram child;
    shell::TForm1* form1 = child.form1.get();

    QFile captions(outDir + "/captions.txt");
    if (!captions.open(QIODevice::WriteOnly))
        return 2;
    for (ui::Label* l : form1->findChildren<ui::Label*>()) {
        if (l->caption().isEmpty() || !l->isVisibleTo(form1))
            continue;
        const QRect r(l->mapTo(form1, QPoint(0, 0)), l->size());
        captions.write(QStringLiteral("%1 %2 %3 %4\n").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toLatin1());
    }
    captions.close();

    bool ok = grabOf(form1).save(outDir + "/start.png");
    form1->LAutorzyClick();
    QCoreApplication::processEvents();
    ok = ok && grabOf(form1).save(outDir + "/about.png");
    ok = ok && child.fakes.boxes.shown.isEmpty();
    return ok ? 0 : 1;
}

// Average of each 2 x 2 block: what a screen at scale 2 shows a viewer who
// stands twice as far away.
QImage halve(const QImage& img)
{
    QImage out(img.width() / 2, img.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = img.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(p), g += qGreen(p), b += qBlue(p);
                }
            out.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    return out;
}

int channelDiff(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

struct Comparison {
    double meanDiff = 0;
    int bigDiffs = 0; // pixels differing by more than 48 in a channel
    QPoint firstBig { -1, -1 };
};

Comparison compare(const QImage& a, const QImage& b, const QList<QRect>& skip = {})
{
    Comparison c;
    qint64 sum = 0, n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (std::any_of(skip.begin(), skip.end(), [&](const QRect& r) { return r.contains(x, y); }))
                continue;
            const int d = channelDiff(a.pixel(x, y), b.pixel(x, y));
            sum += d;
            ++n;
            if (d > 48 && c.bigDiffs++ == 0)
                c.firstBig = QPoint(x, y);
        }
    c.meanDiff = n ? double(sum) / double(n) : 0;
    return c;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_self;

    // Runs a child on an offscreen screen of the given size in pixels at a
    // desktop scale, in a folder of its own, and returns that folder.
    QString runChild(const char* mode, QSize screen, double scale)
    {
        const QString out = m_dir.filePath(QStringLiteral("%1-%2x%3-%4")
                                               .arg(QLatin1String(mode + 2))
                                               .arg(screen.width())
                                               .arg(screen.height())
                                               .arg(scale));
        QDir().mkpath(out);
        QFile config(out + "/screen.json");
        if (!config.open(QIODevice::WriteOnly))
            return {};
        config.write(QStringLiteral(R"({"screens": [{"name": "main", "x": 0, "y": 0, "width": %1, "height": %2,
            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                         .arg(screen.width())
                         .arg(screen.height())
                         .toLatin1());
        config.close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QString configFile = config.fileName();
#ifdef Q_OS_WIN
        // The platform's options are split at colons: no drive letter.
        if (configFile.size() > 2 && configFile.at(1) == u':')
            configFile = configFile.mid(2);
#endif
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + configFile);
        env.insert("QT_SCALE_FACTOR", QString::number(scale));
        env.remove("QT_SCREEN_SCALE_FACTORS");
        env.remove("QT_ENABLE_HIGHDPI_SCALING");
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(out);
        child.start(m_self, { QLatin1String(mode), mode == QByteArray("--grab") ? out : out + "/fit.txt" });
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            qWarning() << child.readAllStandardError();
            return {};
        }
        return out;
    }

    // The grabbing child at the given scale on a screen of 1024 x 768
    // logical pixels.
    QString grabAt(int scale) { return runChild("--grab", QSize(kScreenW, kScreenH) * scale, scale); }

    QString m_one, m_two;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_self = QCoreApplication::applicationFilePath();
        m_one = grabAt(1);
        m_two = grabAt(2);
        QVERIFY2(!m_one.isEmpty() && !m_two.isEmpty(), "the grabbing child failed");
    }

    void sizeDoubles_data()
    {
        QTest::addColumn<QString>("grab");
        QTest::newRow("start") << "start.png";
        QTest::newRow("about window open") << "about.png";
    }
    void sizeDoubles()
    {
        QFETCH(QString, grab);
        const QImage one(m_one + "/" + grab), two(m_two + "/" + grab);
        QCOMPARE(one.size(), QSize(kScreenW, kScreenH));
        QCOMPARE(two.size(), QSize(2 * kScreenW, 2 * kScreenH));
    }

    // Pictures are upscaled, text is drawn anew at twice the size: seen from
    // twice as far, the picture at 2 is the picture at 1.
    void scaledPictureMatches_data() { sizeDoubles_data(); }
    void scaledPictureMatches()
    {
        QFETCH(QString, grab);
        const QImage one(m_one + "/" + grab), two(m_two + "/" + grab);
        const Comparison c = compare(halve(two), one);
        QVERIFY2(c.meanDiff < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(c.meanDiff)));
        // Only glyph edges may differ much: well under 1% of the screen.
        QVERIFY2(c.bigDiffs < kScreenW * kScreenH / 200,
            qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3")
                    .arg(c.bigDiffs)
                    .arg(c.firstBig.x())
                    .arg(c.firstBig.y())));
    }

    // The captions at 2 are drawn with twice the detail, not blown up from
    // the small text.
    void textIsDrawnSharp()
    {
        const QImage one(m_one + "/start.png"), two(m_two + "/start.png");
        const QImage blownUp = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QFile captions(m_two + "/captions.txt");
        QVERIFY(captions.open(QIODevice::ReadOnly));
        int labels = 0;
        while (!captions.atEnd()) {
            const QList<QByteArray> f = captions.readLine().trimmed().split(' ');
            QCOMPARE(f.size(), 4);
            const QRect r(f[0].toInt() * 2, f[1].toInt() * 2, f[2].toInt() * 2, f[3].toInt() * 2);
            const Comparison c = compare(two.copy(r), blownUp.copy(r));
            QVERIFY2(c.bigDiffs > 0, qPrintable(QStringLiteral("caption at %1, %2 is blown up").arg(r.x()).arg(r.y())));
            ++labels;
        }
        QCOMPARE(labels, 8);
    }

    // A desktop scale at which the panel doesn't fit the screen is cut down
    // to the largest that fits, down to 1; where it fits it stays.
    void panelFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("desktopScale");
        QTest::addColumn<double>("drawnScale");
        QTest::newRow("1024x768 at 1.5") << QSize(1024, 768) << 1.5 << 1.28;
        QTest::newRow("1024x768 at 2") << QSize(1024, 768) << 2.0 << 1.28;
        QTest::newRow("800x600 at 1.5") << QSize(800, 600) << 1.5 << 1.0;
        QTest::newRow("1920x1080 at 1.5") << QSize(1920, 1080) << 1.5 << 1.5;
        QTest::newRow("1920x1080 at 2") << QSize(1920, 1080) << 2.0 << 1.86;
    }
    void panelFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(double, desktopScale);
        QFETCH(double, drawnScale);
        const QString out = runChild("--fit", screen, desktopScale);
        QVERIFY(!out.isEmpty());
        QFile f(out + "/fit.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> v = f.readAll().trimmed().split(' ');
        QCOMPARE(v.size(), 5);
        QVERIFY2(qAbs(v[0].toDouble() - drawnScale) < 0.001, v[0].constData());
        // The whole panel, close hot spot included, lies on the screen.
        const QRectF panel(QPointF(v[1].toDouble(), v[2].toDouble()), QPointF(v[3].toDouble(), v[4].toDouble()));
        QVERIFY2(QRectF(0, 0, screen.width() + 0.5, screen.height() + 0.5).contains(panel),
            qPrintable(QStringLiteral("panel %1,%2 - %3,%4").arg(panel.left()).arg(panel.top()).arg(panel.right()).arg(panel.bottom())));
        QVERIFY(qAbs(panel.width() - 800 * drawnScale) < 1.0);
    }

    // At scale 1 nothing changes: the panel is the background with the
    // picture of the round buttons on it, pixel for pixel, apart from the
    // captions and the focus ring; around it the window is black.
    void scaleOneIsTheComposedArtwork()
    {
        const QImage one(m_one + "/start.png");
        installPictures();
        Result<QImage> background = ui::loadPicture("TloGlowne");
        Result<QImage> buttons = ui::loadPicture("PodOkrogle");
        QVERIFY(background && buttons);
        QImage composed = background.value().convertToFormat(QImage::Format_RGB32);
        {
            QPainter p(&composed);
            p.drawImage(QPoint(618, 57), buttons.value(), QRect(0, 0, 167, 496));
        }
        QList<QRect> captions;
        QFile f(m_one + "/captions.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        while (!f.atEnd()) {
            const QList<QByteArray> v = f.readLine().trimmed().split(' ');
            captions << QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()).translated(-kPanel);
        }
        // The keyboard starts on the first round button (LSprawdz), whose
        // focus ring is drawn over the artwork.
        captions << QRect(618 + 11, 57 + 11, 43, 43);
        const QImage panel = one.copy(QRect(kPanel, QSize(800, 572)));
        const Comparison c = compare(panel, composed, captions);
        QCOMPARE(c.meanDiff, 0.0);
        for (QPoint outside : { QPoint(5, 5), QPoint(kPanel.x() - 1, 300), QPoint(1000, 760), QPoint(500, kPanel.y() + 572) })
            QCOMPARE(QColor(one.pixel(outside)), QColor(Qt::black));
    }

private:
    static void installPictures() { shell::installPictureLoader(); }
};

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--grab")
        return grabMain(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--fit")
        return fitMain(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestHiDpi t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hidpi.moc"
