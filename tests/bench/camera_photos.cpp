// SPDX-License-Identifier: GPL-3.0-or-later
// Makes camera-like photos for scripts/bench-pack.sh: each of the given
// pictures enlarged to 4000 × 3000 with fine noise, so that the JPEG holds
// as much detail as a 12-megapixel camera photo (a few MB per file), then
// encoded at quality 92 with 4:2:0 colour, as cameras do.
//
//   bench_camera_photos OUT_DIR COUNT PICTURE...

#include "data/Jpeg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QtConcurrent>
#include <cstdio>

namespace {

QByteArray cameraPhoto(const QImage& source, int n)
{
    QImage photo = source.convertToFormat(QImage::Format_RGB888)
                       .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRandomGenerator random { quint32(n) };
    for (int y = 0; y < photo.height(); ++y) {
        uchar* line = photo.scanLine(y);
        for (int x = 0; x < photo.width() * 3; ++x) {
            const int v = line[x] + int(random.bounded(25u)) - 12;
            line[x] = uchar(qBound(0, v, 255));
        }
    }
    return lumora::encodeJpeg(photo, 92);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_camera_photos OUT_DIR COUNT PICTURE...\n");
        return 2;
    }
    const QString out = args[0];
    const int count = args[1].toInt();
    QList<QImage> sources;
    for (const QString& path : args.mid(2)) {
        QImage image(path);
        if (image.isNull()) {
            std::fprintf(stderr, "%s: cannot read\n", qPrintable(path));
            return 1;
        }
        sources.append(image);
    }
    QDir().mkpath(out);
    QList<int> numbers;
    for (int n = 1; n <= count; ++n)
        numbers.append(n);
    QtConcurrent::blockingMap(numbers, [&](int n) {
        QFile f(QDir(out).filePath(QStringLiteral("Im%1.jpg").arg(n)));
        if (!f.open(QIODevice::WriteOnly) || f.write(cameraPhoto(sources[(n - 1) % sources.size()], n)) <= 0)
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(f.fileName()));
    });
    return 0;
}
