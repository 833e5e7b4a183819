// SPDX-License-Identifier: GPL-3.0-or-later
// The set editor adding photos, for scripts/bench-editor.sh: opens the
// editor's window, adds the given photos as a drop would, and prints when
// the first thumbnail was painted on the strip, when the last photo was in,
// and the process's peak memory once the editor has settled (the working
// view and the preview of the picture on screen included).
//
//   bench_editor_photos PHOTO...

#include "EditorWindow.h"
#include "PhotoImport.h"
#include "PictureStrip.h"
#include "SetDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Notes the first paint of the strip after a row is there.
class FirstPaint : public QObject {
public:
    FirstPaint(lumora::editor::SetDocument* doc, const QElapsedTimer& clock)
        : m_doc(doc)
        , m_clock(clock)
    {
    }
    qint64 at = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && at < 0 && m_doc->count() > 0)
            at = m_clock.elapsed();
        return QObject::eventFilter(o, e);
    }

private:
    lumora::editor::SetDocument* m_doc;
    const QElapsedTimer& m_clock;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList photos = app.arguments().mid(1);
    if (photos.isEmpty()) {
        std::fprintf(stderr, "usage: bench_editor_photos PHOTO...\n");
        return 2;
    }
    lumora::editor::EditorWindow window;
    window.show();
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    QElapsedTimer clock;
    FirstPaint first(window.document(), clock);
    // When the first photo is in the document, apart from when it is painted:
    // the two show whether a late thumbnail waits on reading or on painting.
    qint64 firstIn = -1;
    QObject::connect(window.document(), &QAbstractItemModel::rowsInserted, &first, [&] {
        if (firstIn < 0)
            firstIn = clock.elapsed();
    });
    window.findChild<lumora::editor::PictureStrip*>()->viewport()->installEventFilter(&first);
    auto* import = window.findChild<lumora::editor::PhotoImport*>();
    QEventLoop done;
    QObject::connect(import, &lumora::editor::PhotoImport::finished, &done, &QEventLoop::quit);
    clock.start();
    window.addPhotoFiles(photos);
    done.exec();
    const qint64 all = clock.elapsed();

    // The picture on screen gets its working view and its real preview in
    // the background; the peak is read once that is over.
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("photos: %lld added of %lld\n", qlonglong(window.document()->count()), qlonglong(photos.size()));
    std::printf("first photo in: %lld ms\n", qlonglong(firstIn));
    std::printf("first thumbnail: %lld ms\n", qlonglong(first.at));
    std::printf("all added: %lld ms\n", qlonglong(all));
    std::printf("peak memory: %ld MiB\n", usage.ru_maxrss / 1024);
    // The document is thrown away unsaved.
    window.document()->markSaved();
    return window.document()->count() == photos.size() ? 0 : 1;
}
