// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the decoded size in bytes of the built-in artwork: every picture
// under :/res decoded to the 24-bit bitmaps the program draws from.

#include "data/Grafika.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qint64 total = 0;
    QDirIterator it(QStringLiteral(":/res"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) || path.contains(QLatin1String("/icons/")))
            continue;
        const QString name = QFileInfo(path).completeBaseName();
        auto image = lumora::loadResourceImage(name);
        if (!image) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(image.error().message));
            return 1;
        }
        total += qint64(image->bytesPerLine()) * image->height();
    }
    std::printf("%lld\n", static_cast<long long>(total));
    return 0;
}
