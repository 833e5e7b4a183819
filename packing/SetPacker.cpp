// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/SetPacker.h"

#include "packing/CaptionRules.h"
#include "packing/PicturePrep.h"

#include "data/Cp1250.h"
#include "data/DiskFile.h"
#include "data/QuestionRecord.h"
#include "data/FileReason.h"
#include "packing/PakWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace lumora::packing {

PreparedPicture preparePictureJob(const PictureJob& job)
{
    const QString label = job.path.isEmpty() ? QString() : QFileInfo(job.path).fileName() + QStringLiteral(": ");
    QByteArray bytes = job.bytes;
    if (bytes.isEmpty() && !job.path.isEmpty()) {
        QFile f(job.path);
        if (!f.open(QIODevice::ReadOnly))
            return { {}, label + QStringLiteral("nie można odczytać (%1)").arg(fileErrorReason(f)) };
        bytes = f.readAll();
    }
    const QRect crop = job.crop.isEmpty() ? defaultCrop(orientedSize(bytes)) : job.crop;
    QString error;
    QByteArray jpeg = preparePicture(bytes, crop, &error);
    if (jpeg.isEmpty())
        return { {}, label + error };
    return { jpeg, {} };
}

QList<PreparedPicture> prepareAll(const QList<PictureJob>& jobs)
{
    return QtConcurrent::blockingMapped(jobs, preparePictureJob);
}

PictureBatch::PictureBatch(QObject* parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<int>::progressValueChanged, this,
            [this](int done) { emit progress(done, m_results ? int(m_results->size()) : 0); });
    connect(&m_watcher, &QFutureWatcher<int>::finished, this, &PictureBatch::finished);
}

PictureBatch::~PictureBatch()
{
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void PictureBatch::start(const QList<PictureJob>& jobs)
{
    if (isRunning()) {
        m_watcher.cancel();
        m_watcher.waitForFinished();
    }
    m_cancelled = false;
    auto results = std::make_shared<std::vector<PreparedPicture>>(jobs.size());
    m_results = results;
    QList<int> indices(jobs.size());
    for (int i = 0; i < jobs.size(); ++i)
        indices[i] = i;
    // The workers keep their own copies of the jobs and the results (mapped()
    // also keeps the list of indices), so a new start() or the end of this
    // object never pulls them away.
    m_watcher.setFuture(QtConcurrent::mapped(std::move(indices), [jobs, results](int i) {
        (*results)[i] = preparePictureJob(jobs[i]);
        return i;
    }));
}

void PictureBatch::cancel()
{
    if (!isRunning())
        return;
    m_cancelled = true;
    m_watcher.cancel();
}

bool PictureBatch::isRunning() const
{
    return m_watcher.isRunning();
}

bool PictureBatch::wasCancelled() const
{
    return m_cancelled;
}

QList<PreparedPicture> PictureBatch::results() const
{
    QList<PreparedPicture> out;
    if (!m_results)
        return out;
    for (const PreparedPicture& p : *m_results)
        out.append(p.jpeg.isEmpty() && p.error.isEmpty() ? PreparedPicture { {}, QStringLiteral("anulowano") } : p);
    return out;
}

namespace {

// Whether a process with the number still runs.
bool processRunning(qint64 pid)
{
#ifdef _WIN32
    if (pid <= 0 || pid > qint64(std::numeric_limits<DWORD>::max()))
        return false;
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
#else
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#endif
}

QString systemError()
{
    return fileErrorReason(errno);
}

// The temporary file a set is written to before it takes the set's place:
// ".NAME.lumora-zapis-PID-XXXXXX.tmp" beside it. No person names a file so,
// and the number of the process that writes it tells a file left by a
// killed save (its process is gone) from one being written right now.
const QString kTempMark = QStringLiteral(".lumora-zapis-");

QString tempTemplate(const QFileInfo& target)
{
    return QDir(target.absolutePath())
        .filePath(QStringLiteral(".%1%2%3-XXXXXX.tmp").arg(target.fileName(), kTempMark).arg(QCoreApplication::applicationPid()));
}

} // namespace

int removeStaleTemporaries(const QString& folder)
{
    static const QRegularExpression ours(QStringLiteral("^\\..+\\.lumora-zapis-([0-9]{1,10})-[A-Za-z0-9]{6}\\.tmp$"));
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({ QStringLiteral(".*") + kTempMark + QStringLiteral("*.tmp") },
             QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const auto m = ours.match(name);
        if (!m.hasMatch())
            continue;
        // A file of a save still running (in this or another program) is
        // left alone.
        const qint64 pid = m.captured(1).toLongLong();
        const bool running = pid == QCoreApplication::applicationPid() || processRunning(pid);
        if (running)
            continue;
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

namespace {

// The lines as a text file of the program: Windows-1250, CR LF.
Result<QByteArray> cp1250Text(const QStringList& lines, const QString& fileName)
{
    QByteArray text;
    for (int i = 0; i < lines.size(); ++i) {
        auto encoded = encodeCp1250(lines[i]);
        if (!encoded)
            return Error { QStringLiteral("%1, wiersz %2: %3").arg(fileName).arg(i + 1).arg(encoded.error().message) };
        text += *encoded + "\r\n";
    }
    return text;
}

Status buildArchive(PakWriter& pak, const SetFileContents& c)
{
    // A set of questions alone has no caption file; every other set has one,
    // an empty set too, as before.
    if (!c.captionLines.isEmpty() || c.questionRecords.isEmpty()) {
        auto captions = cp1250Text(c.captionLines, QStringLiteral("Teksty.txt"));
        if (!captions)
            return captions.error();
        if (Status s = pak.add(QStringLiteral("Teksty.txt"), *captions); !s)
            return s;
    }
    if (!c.questionRecords.isEmpty()) {
        auto questions = cp1250Text(c.questionRecords, QuestionsMember);
        if (!questions)
            return questions.error();
        if (Status s = pak.add(QuestionsMember, *questions); !s)
            return s;
    }
    for (int i = 0; i < c.pictureJpegs.size(); ++i)
        if (Status s = pak.add(QStringLiteral("Im%1.jpg").arg(i + 1), c.pictureJpegs[i]); !s)
            return s;
    for (const auto& [name, bytes] : c.extraFiles)
        if (Status s = pak.add(name, bytes); !s)
            return s;
    return success();
}

} // namespace

bool writeSetFile(const QString& path, const QStringList& captionLines, const QList<QByteArray>& pictureJpegs,
                  const QList<QPair<QString, QByteArray>>& extraFiles, QString* error)
{
    return writeSetFile(path, SetFileContents { captionLines, pictureJpegs, {}, extraFiles }, error);
}

bool writeSetFile(const QString& path, const SetFileContents& contents, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (contents.captionLines.size() != contents.pictureJpegs.size())
        return fail(QStringLiteral("%1, a %2")
                        .arg(polishCount(int(contents.captionLines.size()), QStringLiteral("podpis"), QStringLiteral("podpisy"),
                                         QStringLiteral("podpisów")),
                             polishCount(int(contents.pictureJpegs.size()), QStringLiteral("obrazek"), QStringLiteral("obrazki"),
                                         QStringLiteral("obrazków"))));
    PakWriter pak;
    if (Status s = buildArchive(pak, contents); !s)
        return fail(s.error().message);
    const QByteArray bytes = pak.build();

    const QFileInfo target(path);
    const QString dir = target.absolutePath();
    // What killed saves left in this folder goes first. The name ends in
    // ".tmp", so that such a file is never listed as a set (sets are the
    // names ending in "dat").
    removeStaleTemporaries(dir);
    QString temporary;
    {
        QTemporaryFile temp(tempTemplate(target));
        if (!temp.open())
            return fail(QStringLiteral("%1: nie można utworzyć pliku tymczasowego (%2)").arg(dir, fileErrorReason(temp)));
        if (!writeAll(temp.handle(), bytes))
            return fail(QStringLiteral("%1: nie można zapisać (%2)").arg(path, systemError()));
        if (!flushToDisk(temp.handle()))
            return fail(QStringLiteral("%1: nie można zapisać na dysk (%2)").arg(path, systemError()));
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (target.exists())
            permissions = target.permissions();
        temp.setPermissions(permissions);
        temp.setAutoRemove(false);
        temporary = temp.fileName();
    } // Closed only here: Windows keeps a temporary file open as long as its object, and replaces no open file.

    QStringList problems;
    if (!verifySetFile(temporary, &problems)) {
        QFile::remove(temporary);
        return fail(QStringLiteral("%1: zapisany zestaw nie przeszedł sprawdzenia: %2").arg(path, problems.join(QStringLiteral("; "))));
    }
    if (const int replaced = replaceFile(temporary, target.absoluteFilePath())) {
        QFile::remove(temporary);
        return fail(QStringLiteral("%1: nie można zapisać (%2)").arg(path, fileErrorReason(replaced)));
    }
    syncFolder(dir);
    return true;
}

} // namespace lumora::packing
