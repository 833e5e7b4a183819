// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/UserFolders.h"

#include <QDir>

namespace lumora {

namespace {

// A network folder (\\serwer\szkola) keeps its leading separators.
QString joined(const QString& base, const QString& rest)
{
    QString path = QDir::fromNativeSeparators(base);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return QDir::toNativeSeparators(path + u'/' + rest);
}

} // namespace

ProgramFolders programDirFolders(const QString& programDir)
{
    return { programDir, { joined(programDir, QStringLiteral("Data")) }, joined(programDir, QStringLiteral("Data")) };
}

ProgramFolders windowsFolders(const QString& programDir, const QProcessEnvironment& env)
{
    ProgramFolders folders = programDirFolders(programDir);
    const QString shared = env.value(QStringLiteral("PROGRAMDATA"));
    if (!shared.isEmpty())
        folders.setFolders.append(joined(shared, QStringLiteral("Lumora/Zestawy")));
    const QString local = env.value(QStringLiteral("LOCALAPPDATA"));
    if (!local.isEmpty()) {
        folders.settings = joined(local, QStringLiteral("Lumora"));
        folders.ownSets = joined(local, QStringLiteral("Lumora/Data"));
        folders.setFolders.append(folders.ownSets);
    }
    return folders;
}

ProgramFolders programFolders(const QString& programDir, const QProcessEnvironment& env)
{
#ifdef Q_OS_WIN
    return windowsFolders(programDir, env);
#else
    (void)env;
    return programDirFolders(programDir);
#endif
}

} // namespace lumora
