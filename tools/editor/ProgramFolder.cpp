// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace lumora::editor {

QString programDataFolder(const QString& editorDir, const QProcessEnvironment& env)
{
    const QDir dir(editorDir);
    if (QFileInfo(dir.filePath(QStringLiteral("lumora"))).isFile() && QFileInfo(dir.filePath(QStringLiteral("Data"))).isDir())
        return QDir::cleanPath(dir.filePath(QStringLiteral("Data")));
    // The launcher takes XDG_DATA_HOME only when it is an absolute path.
    QString base = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (!base.startsWith(u'/'))
        base = env.value(QStringLiteral("HOME"), QDir::homePath()) + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/lumora/Data"));
}

bool isProgramDataFolder(const QString& folder, const QString& programData)
{
    const QFileInfo dir(folder);
    const QString canonical = dir.canonicalFilePath();
    if (!canonical.isEmpty() && canonical == QFileInfo(programData).canonicalFilePath())
        return true;
    if (QDir::cleanPath(dir.absoluteFilePath()) == QDir::cleanPath(QFileInfo(programData).absoluteFilePath()))
        return true;
    const QDir parent(dir.absolutePath()); // the folder that holds `folder`
    return dir.fileName() == QLatin1String("Data") && QFileInfo(parent.filePath(QStringLiteral("lumora"))).isFile();
}

QString setFileName(const QString& typedName)
{
    QString name = typedName.trimmed();
    if (name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
        name.chop(4);
    for (QChar& ch : name)
        if (ch.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(ch))
            ch = u'_';
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("zestaw");
    return name + QStringLiteral(".dat");
}

} // namespace lumora::editor
