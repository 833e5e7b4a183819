// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryCopy.h"

#include "PhotoLoader.h"
#include "SessionEnd.h"
#include "SetDocument.h"
#include "packing/PicturePrep.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentMap>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace lumora::editor {

namespace {

const QByteArray kMagic("LUMORA-ZESTAWY-ODZYSK");
// 1: pictures and the set's other files; 2: also the questions and the
// damage of a set's own picture.
constexpr qint32 kVersion = 2;
const QString kSuffix = QStringLiteral(".odzysk");

// The lock beside a copy, held by the editor that writes it.
QString lockPath(const QString& copyPath)
{
    return copyPath.chopped(kSuffix.size()) + QStringLiteral(".lock");
}

QByteArray serialise(const SetDocument& doc)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << doc.filePath() << doc.creditsPreamble << qint32(doc.extraFiles.size());
    for (const auto& [name, data] : doc.extraFiles)
        out << name << data;
    out << qint32(doc.count());
    for (const PictureEntry& e : doc.pictures()) {
        out << e.sourcePath << e.memberJpeg << e.initialCrop << e.orientedSize << e.crop << e.name << e.description
            << e.regionCode() << e.credit.author << e.credit.licence << e.credit.source;
        // The picture made for the frame stands in for a photo that is gone.
        const bool prepared = !e.preparedJpeg.isEmpty() && e.preparedCrop == e.crop;
        out << (prepared ? e.preparedJpeg : QByteArray()) << e.damage;
    }
    const QuestionList& questions = *doc.questions();
    out << qint32(questions.count());
    for (int i = 0; i < questions.count(); ++i) {
        const QuestionFields& q = questions.at(i);
        out << q.question << q.answers[0] << q.answers[1] << q.answers[2] << qint32(q.key);
    }
    return bytes;
}

} // namespace

RecoveryCopy::RecoveryCopy(SetDocument* doc, const QString& folder, QObject* parent)
    : QObject(parent)
    , m_doc(doc)
{
    QDir().mkpath(folder);
    // The process and the moment make the name unique even when a crashed
    // editor had the same process number.
    const QString base = QDir(folder).filePath(QStringLiteral("%1-%2")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(QDateTime::currentMSecsSinceEpoch()));
    m_path = base + kSuffix;
    m_lock = std::make_unique<QLockFile>(lockPath(m_path));
    m_lock->setStaleLockTime(0);
    m_lock->tryLock(0);

    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryCopy::update);
    auto changed = [this] {
        if (!m_doc->isModified())
            return update(); // saved: the copy goes at once
        if (!m_timer.isActive())
            m_timer.start();
    };
    // Every page's edits go through the undo stack; typing that merges into
    // the last step changes its model without moving the stack's index.
    for (QAbstractItemModel* model : { static_cast<QAbstractItemModel*>(m_doc), static_cast<QAbstractItemModel*>(m_doc->questions()) }) {
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::rowsMoved, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
    }
    connect(m_doc->undoStack(), &QUndoStack::indexChanged, this, changed);
    connect(m_doc->undoStack(), &QUndoStack::cleanChanged, this, changed);
    if (SessionEnd* end = SessionEnd::instance())
        connect(end, &SessionEnd::ending, this, &RecoveryCopy::keepForNextStart);
}

RecoveryCopy::~RecoveryCopy()
{
    if (!m_kept)
        QFile::remove(m_path);
}

void RecoveryCopy::keepForNextStart()
{
    update();
    m_kept = true;
    // The next editor finds the copy only once its lock is gone.
    m_lock->unlock();
}

void RecoveryCopy::update()
{
    m_timer.stop();
    if (!m_doc->isModified()) {
        QFile::remove(m_path);
        return;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return; // the copy is a help, not a duty: editing goes on without it
    file.write(serialise(*m_doc));
    file.flush();
#ifdef Q_OS_UNIX
    // A power cut right after the rename must not leave an empty copy.
    ::fsync(file.handle());
#endif
    file.commit();
}

QString RecoveryCopy::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("odzysk"));
}

QStringList RecoveryCopy::leftBehind(const QString& folder)
{
    QStringList found;
    const QDir dir(folder);
    // A killed editor leaves its lock, with or without a copy: a lock whose
    // process is gone is taken and let go, which removes it.
    for (const QFileInfo& info : dir.entryInfoList({ QStringLiteral("*.lock") }, QDir::Files)) {
        if (QFileInfo::exists(info.absoluteFilePath().chopped(5) + kSuffix))
            continue; // handled with its copy below
        QLockFile lock(info.absoluteFilePath());
        lock.setStaleLockTime(0);
        lock.tryLock(0);
    }
    for (const QFileInfo& info : dir.entryInfoList({ QStringLiteral("*") + kSuffix }, QDir::Files, QDir::Time)) {
        QLockFile lock(lockPath(info.absoluteFilePath()));
        lock.setStaleLockTime(0);
        // Taken only when no running editor holds it; let go at once.
        if (lock.tryLock(0))
            found.append(info.absoluteFilePath());
    }
    return found;
}

void RecoveryCopy::discard(const QString& path)
{
    QFile::remove(path);
    QFile::remove(lockPath(path));
}

Result<RecoveredSet> RecoveryCopy::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("Nie można odczytać kopii %1 (%2).").arg(QDir::toNativeSeparators(path), file.errorString()) };
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray magic;
    qint32 version = 0, extraCount = 0, count = 0;
    RecoveredSet r;
    r.written = QFileInfo(path).lastModified();
    in >> magic >> version >> r.filePath >> r.set.creditsPreamble >> extraCount;
    const Error damaged { QStringLiteral("Kopia %1 jest uszkodzona.").arg(QDir::toNativeSeparators(path)) };
    if (magic != kMagic || version < 1 || version > kVersion || extraCount < 0 || in.status() != QDataStream::Ok)
        return damaged;
    for (qint32 i = 0; i < extraCount && in.status() == QDataStream::Ok; ++i) {
        QPair<QString, QByteArray> extra;
        in >> extra.first >> extra.second;
        r.set.extraFiles.append(extra);
    }
    in >> count;
    QList<PictureEntry> entries;
    QList<QByteArray> prepared;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PictureEntry e;
        QString code;
        QByteArray jpeg;
        in >> e.sourcePath >> e.memberJpeg >> e.initialCrop >> e.orientedSize >> e.crop >> e.name >> e.description >> code
            >> e.credit.author >> e.credit.licence >> e.credit.source >> jpeg;
        if (version >= 2)
            in >> e.damage;
        e.setRegionCode(code);
        entries.append(e);
        prepared.append(jpeg);
    }
    if (in.status() != QDataStream::Ok || count < 0)
        return damaged;
    if (version >= 2) {
        qint32 questionCount = 0;
        in >> questionCount;
        for (qint32 i = 0; i < questionCount && in.status() == QDataStream::Ok; ++i) {
            QuestionFields q;
            qint32 key = 0;
            in >> q.question >> q.answers[0] >> q.answers[1] >> q.answers[2] >> key;
            q.key = int(key);
            r.set.questions.append(q);
        }
        if (in.status() != QDataStream::Ok || questionCount < 0)
            return damaged;
    }

    // The thumbnails are made again, on all cores: photos are read from
    // their files; the working view is read when a picture is shown.
    const QList<QImage> overviews = QtConcurrent::blockingMapped(entries, [](const PictureEntry& e) {
        QByteArray bytes;
        if (e.fromSet()) {
            bytes = e.memberJpeg;
        } else {
            QFile photo(e.sourcePath);
            if (photo.open(QIODevice::ReadOnly))
                bytes = photo.readAll();
        }
        return bytes.isEmpty() ? QImage() : packing::photoOverview(bytes, kOverviewSide, nullptr);
    });
    for (int i = 0; i < entries.size(); ++i) {
        PictureEntry e = entries[i];
        e.overview = overviews[i];
        if (e.overview.isNull() && !e.fromSet() && !prepared[i].isEmpty()) {
            // The photo is gone, but its picture for the frame was made:
            // it becomes a picture of the set.
            e.sourcePath.clear();
            e.memberJpeg = prepared[i];
            e.overview = packing::photoOverview(prepared[i], kOverviewSide, nullptr);
            e.orientedSize = packing::orientedSize(prepared[i]);
            e.crop = e.initialCrop = QRect(QPoint(0, 0), e.orientedSize);
        }
        if (e.overview.isNull()) {
            r.set.problems.append(QStringLiteral("Obrazek %1 (%2): nie ma już zdjęcia %3; nazwa „%4”, opis „%5”.")
                                      .arg(i + 1)
                                      .arg(QFileInfo(e.sourcePath).fileName(), QDir::toNativeSeparators(e.sourcePath), e.name,
                                          e.description));
            continue;
        }
        r.set.pictures.append(e);
    }
    return r;
}

} // namespace lumora::editor
