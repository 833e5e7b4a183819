// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixtures.h"

#include "EditorWindow.h"
#include "SetDocument.h"
#include "data/Jpeg.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace editortest {

// Writes plain JPEGs into the folder, hands their paths to the window in one call and keeps the
// event loop running until the document has grown by that number.
void addPhotos(lumora::editor::EditorWindow& window, const QString& dir, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/foto%2.jpg").arg(dir).arg(i);
        QImage image(800, 600, QImage::Format_RGB32);
        // A hue must stay below 360, so steps of 40 serve nine photos at most: the ninth gets 320.
        image.fill(QColor::fromHsv(i * 40, 200, 200));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lumora::encodeJpeg(image, 85));
        paths.append(path);
    }
    // Taken before adding, so the wait also works on a document that already has pictures.
    const int before = window.document()->count();
    window.addPhotoFiles(paths);
    QTRY_COMPARE(window.document()->count(), before + count);
}

} // namespace editortest
