// SPDX-License-Identifier: GPL-3.0-or-later
// The set editor adding photos, for scripts/bench-editor.sh: opens the
// editor's window, adds the given photos as a drop would, and prints when
// the first thumbnail was painted on the strip, when the last photo was in,
// and the process's peak memory once the editor has settled (the working
// view and the preview of the picture on screen included). With
// --show-each, every picture is then shown once in turn, as a teacher
// stepping through the photos does, each until its working view and its
// picture for the pupils are made; the peak and the memory held at the end
// follow.
//
//   bench_editor_photos [--show-each] PHOTO...

#include "EditorWindow.h"
#include "FreedMemory.h"
#include "PhotoImport.h"
#include "PictureStrip.h"
#include "SetDocument.h"
#include "WorkingViews.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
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

// A line of /proc/self/status in MiB ("VmHWM", "VmRSS").
long statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(QByteArray(field) + ':'))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

// Shows every picture once, each until its working view is read and its
// picture for the pupils is made (or 10 s have passed).
void showEach(lumora::editor::EditorWindow& window)
{
    using namespace lumora::editor;
    SetDocument* doc = window.document();
    auto* strip = window.findChild<PictureStrip*>();
    auto* views = window.findChild<WorkingViews*>();
    for (int row = 0; row < doc->count(); ++row) {
        strip->showRow(row);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000
            && (views->cached(doc->at(row)).isNull()
                || (doc->at(row).preparedJpeg.isEmpty() && doc->at(row).prepareError.isEmpty())))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // As lumora-zestawy starts.
    lumora::editor::returnLargeBlocksWhenFreed();
    QApplication app(argc, argv);
    QStringList photos = app.arguments().mid(1);
    const bool stepThrough = photos.value(0) == QLatin1String("--show-each");
    if (stepThrough)
        photos.removeFirst();
    if (photos.isEmpty()) {
        std::fprintf(stderr, "usage: bench_editor_photos [--show-each] PHOTO...\n");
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
    if (stepThrough) {
        QElapsedTimer stepping;
        stepping.start();
        showEach(window);
        std::printf("each shown: %lld ms\n", qlonglong(stepping.elapsed()));
        std::printf("peak memory, each shown: %ld MiB\n", statusMiB("VmHWM"));
        std::printf("memory held, each shown: %ld MiB\n", statusMiB("VmRSS"));
    }
    // The document is thrown away unsaved.
    window.document()->markSaved();
    return window.document()->count() == photos.size() ? 0 : 1;
}
