// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the built-in artwork and sounds: every name the program asks for
// is present with the size the windows are laid out for, the JPEGs can be
// read by a baseline colour decoder, and the sounds have the exact format
// and length the program plays.

#include <QtTest>

#include <QFile>
#include <QImage>
#include <QtEndian>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct JpegFrame {
    bool found = false;
    int marker = 0;     // 0xC0 baseline, 0xC2 progressive, ...
    int components = 0;
};

// Walks the JPEG markers up to the first start-of-frame.
JpegFrame jpegFrame(const QByteArray &d)
{
    JpegFrame f;
    if (d.size() < 4 || uchar(d[0]) != 0xFF || uchar(d[1]) != 0xD8)
        return f;
    int i = 2;
    while (i + 4 <= d.size()) {
        if (uchar(d[i]) != 0xFF)
            return f;
        const int m = uchar(d[i + 1]);
        if (m == 0xFF) { // fill byte
            ++i;
            continue;
        }
        const int len = qFromBigEndian<quint16>(d.constData() + i + 2);
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            if (i + 10 > d.size())
                return f;
            f.found = true;
            f.marker = m;
            f.components = uchar(d[i + 9]);
            return f;
        }
        i += 2 + len;
    }
    return f;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void picturesHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QSize heading(313, 27);
        QTest::newRow("TloGlowne") << ":/res/TloGlowne.jpg" << QSize(800, 572);
        QTest::newRow("PodOkrogle") << ":/res/PodOkrogle.jpg" << QSize(178, 496);
        for (const char *h : {"Sprawdz", "Rekordy", "Puzzle", "Coto", "Przyrodnicy", "Gdzie", "OProgramie"})
            QTest::newRow(h) << QStringLiteral(":/res/%1.jpg").arg(QLatin1String(h)) << heading;
        QTest::newRow("Strzalka") << ":/res/Strzalka.jpg" << QSize(94, 58);
        QTest::newRow("GdzieCzolo") << ":/res/GdzieCzolo.jpg" << QSize(384, 256);
        QTest::newRow("TForm2") << ":/res/TForm2.jpg" << QSize(433, 370);
        QTest::newRow("TFormPuz") << ":/res/TFormPuz.jpg" << QSize(515, 407);
        QTest::newRow("TFormGdzie") << ":/res/TFormGdzie.jpg" << QSize(411, 329);
        QTest::newRow("TFOdkrywcy") << ":/res/TFOdkrywcy.jpg" << QSize(489, 366);
        QTest::newRow("TFmapy") << ":/res/TFmapy.jpg" << QSize(463, 397);
        QTest::newRow("TFAutor") << ":/res/TFAutor.jpg" << QSize(228, 278);
        QTest::newRow("Z1") << ":/res/Z1.bmp" << QSize(16, 16);
        QTest::newRow("Z2") << ":/res/Z2.bmp" << QSize(16, 16);
        QTest::newRow("Z3") << ":/res/Z3.bmp" << QSize(16, 16);
        QTest::newRow("MAINICON") << ":/res/MAINICON.png" << QSize(32, 32);
        for (int s : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(s)))
                << QStringLiteral(":/res/icons/lumora-%1.png").arg(s) << QSize(s, s);
        const QString nat = QStringLiteral(LUMORA_SOURCE_DIR "/content/naturalists/");
        for (const char *n : {"book", "Arystoteles", "Teofrast", "Humboldt", "Darwin", "Szafer"})
            QTest::newRow(n) << nat + QLatin1String(n) + ".jpg" << QSize(192, 234);
    }
    void picturesHaveTheirSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QCOMPARE(img.size(), size);
        if (path.endsWith(".jpg")) {
            // The program's own decoder takes baseline colour JPEGs only.
            const JpegFrame f = jpegFrame(readAll(path));
            QVERIFY(f.found);
            QCOMPARE(f.marker, 0xC0);
            QCOMPARE(f.components, 3);
        }
    }

    void clockGlyphsHaveSixteenColoursAtMost()
    {
        for (const char *name : {"Z1", "Z2", "Z3"}) {
            const QImage img(QStringLiteral(":/res/%1.bmp").arg(QLatin1String(name)));
            QVERIFY(!img.isNull());
            QSet<QRgb> colours;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    colours.insert(img.pixel(x, y));
            QVERIFY2(colours.size() <= 16, name);
        }
    }

    void clockGlyphsShowTheirState()
    {
        // The "off" clock is crossed out in red, the locked clock is grey on
        // the button's green; the "on" clock carries neither.
        auto count = [](const QImage &img, auto pred) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += pred(QColor(img.pixel(x, y))) ? 1 : 0;
            return n;
        };
        auto isRed = [](const QColor &c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; };
        auto isColourful = [](const QColor &c) {
            return c != QColor(0x00, 0x40, 0x00) && (c.red() != c.green() || c.green() != c.blue());
        };
        const QImage on(":/res/Z1.bmp"), off(":/res/Z2.bmp"), locked(":/res/Z3.bmp");
        QCOMPARE(count(on, isRed), 0);
        QVERIFY(count(off, isRed) >= 16);
        QCOMPARE(count(locked, isColourful), 0);
        QCOMPARE(QColor(on.pixel(0, 0)), QColor(0x00, 0x40, 0x00));
        QCOMPARE(QColor(locked.pixel(0, 0)), QColor(0x00, 0x40, 0x00));
    }

    void soundsHaveTheirFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("samples");
        QTest::newRow("Plum") << ":/res/Plum.wav" << 1470;
        QTest::newRow("Plim") << ":/res/Plim.wav" << 906;
    }
    void soundsHaveTheirFormat()
    {
        QFETCH(QString, path);
        QFETCH(int, samples);
        const QByteArray d = readAll(path);
        QVERIFY(d.size() >= 44);
        const char *p = d.constData();
        auto u16 = [&](int at) { return int(qFromLittleEndian<quint16>(p + at)); };
        auto u32 = [&](int at) { return qint64(qFromLittleEndian<quint32>(p + at)); };
        QCOMPARE(d.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(4), qint64(d.size() - 8));
        QCOMPARE(d.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(d.mid(12, 4), QByteArray("fmt "));
        QCOMPARE(u32(16), qint64(16));
        QCOMPARE(u16(20), 1);       // PCM
        QCOMPARE(u16(22), 1);       // mono
        QCOMPARE(u32(24), qint64(11025));
        QCOMPARE(u32(28), qint64(11025));
        QCOMPARE(u16(32), 1);       // block align
        QCOMPARE(u16(34), 8);       // bits per sample
        QCOMPARE(d.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(40), qint64(samples));
        QVERIFY(d.size() >= 44 + samples);

        // Unsigned 8-bit: silence is 128. The ends are faded so that the
        // sound starts and stops without a click, and the middle is loud
        // enough to be heard.
        const auto *s = reinterpret_cast<const uchar *>(p + 44);
        QVERIFY(qAbs(int(s[0]) - 128) <= 3);
        QVERIFY(qAbs(int(s[samples - 1]) - 128) <= 3);
        int peak = 0;
        for (int i = 0; i < samples; ++i)
            peak = qMax(peak, qAbs(int(s[i]) - 128));
        QVERIFY2(peak >= 40, qPrintable(QString::number(peak)));
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
