// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture load costs: the whole LoadSetPicture path (open the set's
// archive, read its directory, extract the member, decode into SetPicture;
// without the 10 ms pause) against decoding the same bytes alone, and the
// first against the last picture of a set of 5,000.
//
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target bench_picture_load
//   build-bench/tests/bench/bench_picture_load

#include "data/Jpeg.h"
#include "packing/PakWriter.h"
#include "data/PictureData.h"
#include "data/Settings.h"
#include "services/Services.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <csetjmp>
#include <jpeglib.h>
#include <vector>

using namespace lumora;

namespace {

struct NoWaits final : Waits {
    void processPendingMessages() override { }
    void pause(int) override { }
};

struct NoBoxes final : MessageBoxes {
    void show(const QString&, const QString&) override { }
};

// A 384 x 256 picture with photo-like detail, so that its JPEG has a
// realistic size (tens of kilobytes at quality 90).
QByteArray photoLikeJpeg()
{
    QImage img(384, 256, QImage::Format_RGB888);
    QPainter p(&img);
    QLinearGradient g(0, 0, 384, 256);
    g.setColorAt(0, QColor(40, 110, 30));
    g.setColorAt(1, QColor(180, 160, 90));
    p.fillRect(img.rect(), g);
    p.end();
    QRandomGenerator rng(7);
    for (int y = 0; y < 256; ++y) {
        uchar* line = img.scanLine(y);
        for (int x = 0; x < 384 * 3; ++x)
            line[x] = uchar(qBound(0, int(line[x]) + int(rng.bounded(48)) - 24, 255));
    }
    return encodeJpeg(img, 90);
}

QByteArray captions(int lines)
{
    QByteArray out;
    for (int i = 1; i <= lines; ++i)
        out += "10000000000 Zwierze" + QByteArray::number(i) + " - opis\r\n";
    return out;
}

// A program folder with two sets: "Maly" (24 pictures) and "Duzy" (5,000).
struct Fixture {
    QTemporaryDir dir;
    QByteArray jpeg = photoLikeJpeg();
    Settings settings;
    SettingsStore store { settings };
    NoWaits waits;
    NoBoxes boxes;
    PictureData data { &waits };
    QStringList chooser;

    Fixture()
    {
        QDir().mkpath(dir.filePath("Data"));
        writeSet("Duzy", 5000);
        writeSet("Maly", 24);
        (void)store.LoadSettings(dir.path());
        data.OpenPictureData(dir.path(), settings, store, boxes, chooser);
    }
    void writeSet(const char* name, int pictures)
    {
        PakWriter pak;
        (void)pak.add("Teksty.txt", captions(pictures));
        for (int n = 1; n <= pictures; ++n)
            (void)pak.add(QStringLiteral("Im%1.jpg").arg(n), jpeg);
        (void)pak.writeTo(dir.filePath(QStringLiteral("Data/%1.dat").arg(name)));
    }
    void useSet(const char* name) { settings.SetIndex = int(data.SetFiles.indexOf(name)); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_LoadSetPicture(benchmark::State& state)
{
    Fixture& f = fixture();
    f.useSet("Maly");
    QImage SetPicture(384, 256, QImage::Format_RGB888);
    for (auto _ : state) {
        if (!f.data.LoadSetPicture(5, SetPicture).ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(SetPicture.constBits());
    }
    state.SetLabel(QStringLiteral("%1 B JPEG").arg(f.jpeg.size()).toStdString());
}
BENCHMARK(BM_LoadSetPicture)->Unit(benchmark::kMicrosecond);

void BM_DecodeJpeg(benchmark::State& state)
{
    const QByteArray& jpeg = fixture().jpeg;
    for (auto _ : state) {
        auto image = decodeJpeg(jpeg);
        benchmark::DoNotOptimize(image->constBits());
    }
}
BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMicrosecond);

// libjpeg-turbo alone, from memory into a plain buffer: the floor for any
// picture load.
void BM_BareLibjpeg(benchmark::State& state)
{
    const QByteArray& jpeg = fixture().jpeg;
    std::vector<unsigned char> pixels(384 * 256 * 3);
    for (auto _ : state) {
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr err;
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()), jpeg.size());
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.data() + cinfo.output_scanline * cinfo.output_width * 3;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_BareLibjpeg)->Unit(benchmark::kMicrosecond);

// Picture 1 and picture 4,999 of a set of 5,000: every load opens the
// archive and reads the whole directory (640 kB), then looks the name up.
void BM_LoadFromLargeSet(benchmark::State& state)
{
    Fixture& f = fixture();
    f.useSet("Duzy");
    QImage SetPicture(384, 256, QImage::Format_RGB888);
    const int n = int(state.range(0));
    for (auto _ : state) {
        if (!f.data.LoadSetPicture(n, SetPicture).ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(SetPicture.constBits());
    }
}
BENCHMARK(BM_LoadFromLargeSet)->Arg(1)->Arg(4999)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
