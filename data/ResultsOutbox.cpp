// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ResultsOutbox.h"

#include "data/FileReason.h"

#include <QDir>
#include <QFile>

namespace lumora {

ResultsOutbox::ResultsOutbox(QString folder)
    : m_folder(std::move(folder))
{
}

Status ResultsOutbox::store(const ResultRecord& record, const QString& fileName)
{
    if (!QDir().mkpath(m_folder))
        return Error { QStringLiteral("%1: nie można utworzyć folderu").arg(m_folder) };
    if (const QString why = writeWholeFile(m_folder + u'/' + fileName, formatResults(record)); !why.isEmpty())
        return Error { QStringLiteral("%1: %2").arg(fileName, why) };
    return success();
}

QStringList ResultsOutbox::waiting() const
{
    QStringList names;
    for (const QString& name : QDir(m_folder).entryList(QDir::Files, QDir::Name))
        if (isResultsFileName(name))
            names.append(name);
    return names;
}

ResultsOutbox::Delivery ResultsOutbox::deliverTo(const QString& resultsFolder)
{
    Delivery d;
    const QStringList names = waiting();
    d.waiting = names.size();
    if (names.isEmpty())
        return d;
    if (!QFileInfo(resultsFolder).isDir()) {
        d.problem = QStringLiteral("%1: brak folderu wyników").arg(resultsFolder);
        return d;
    }
    for (const QString& name : names) {
        QFile local(m_folder + u'/' + name);
        if (!local.open(QIODevice::ReadOnly)) {
            // Taken meanwhile by another copy of the program of the same user.
            --d.waiting;
            continue;
        }
        const QByteArray bytes = local.readAll();
        local.close();
        if (const QString why = writeWholeFile(resultsFolder + u'/' + name, bytes); !why.isEmpty()) {
            d.problem = QStringLiteral("%1: %2").arg(name, why);
            return d;
        }
        // The file is whole in the folder: only now does the outbox let it go.
        QFile::remove(local.fileName());
        ++d.delivered;
        --d.waiting;
    }
    return d;
}

} // namespace lumora
