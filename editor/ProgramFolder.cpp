// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include "data/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumora::editor {

QString programDataFolder(const QString& editorDir, const QProcessEnvironment& env)
{
#ifdef Q_OS_WIN
    // The program folder is installed read-only: the user's own sets go to
    // the folder of theirs that Lumora lists too.
    return windowsFolders(editorDir, env).ownSets;
#endif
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
#ifdef Q_OS_WIN
    const QString program = QStringLiteral("lumora.exe");
#else
    const QString program = QStringLiteral("lumora");
#endif
    return dir.fileName() == QLatin1String("Data") && QFileInfo(parent.filePath(program)).isFile();
}

bool webBrowserInstalled(const QProcessEnvironment& env)
{
#ifdef Q_OS_WIN
    // Windows opens a page with the default browser, or says it has none
    // through the failing open itself.
    (void)env;
    return true;
#endif
    const QStringList path = env.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts);
    auto found = [&](const QString& program) {
        if (program.startsWith(u'/'))
            return QFileInfo(program).isExecutable();
        for (const QString& dir : path)
            if (QFileInfo(QDir(dir).filePath(program)).isExecutable())
                return true;
        return false;
    };
    if (!found(QStringLiteral("xdg-open")))
        return false;
    const QString browser = env.value(QStringLiteral("BROWSER")).section(u':', 0, 0).section(u' ', 0, 0);
    if (!browser.isEmpty() && found(browser))
        return true;
    // What xdg-open tries itself when the desktop names no handler.
    for (const char* program : { "x-www-browser", "firefox", "firefox-esr", "chromium", "epiphany-browser", "epiphany",
             "konqueror", "falkon", "google-chrome", "midori", "qutebrowser" })
        if (found(QLatin1String(program)))
            return true;
    // A desktop's own handler of web pages, from its desktop files.
    QStringList dataDirs = env.value(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share")).split(u':', Qt::SkipEmptyParts);
    dataDirs.prepend(env.value(QStringLiteral("XDG_DATA_HOME"), env.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share")));
    for (const QString& dir : dataDirs) {
        const QDir apps(dir + QStringLiteral("/applications"));
        for (const QString& file : apps.entryList({ QStringLiteral("*.desktop") }, QDir::Files)) {
            QFile desktop(apps.filePath(file));
            if (desktop.size() < 65536 && desktop.open(QIODevice::ReadOnly)) {
                const QByteArray text = desktop.readAll();
                if (text.contains("MimeType=") && text.contains("text/html") && text.contains("x-scheme-handler/http"))
                    return true;
            }
        }
    }
    return false;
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
