// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-zestawy: teachers make and edit Lumora's picture sets in a window.

#include "EditorLook.h"
#include "EditorWindow.h"
#include "FreedMemory.h"
#include "SessionEnd.h"
#include "ui/QtTranslations.h"
#include "shell/DesktopSession.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    lumora::requireDesktopSession("lumora-zestawy");
    lumora::editor::returnLargeBlocksWhenFreed();
    QApplication app(argc, argv);
    lumora::ui::loadQtPolish(app);
    lumora::desktopSessionFound();
    QApplication::setApplicationName(QStringLiteral("lumora-zestawy"));
    QApplication::setDesktopFileName(QStringLiteral("lumora-zestawy"));
    QIcon icon;
    for (int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/editor/lumora-zestawy-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    app.setStyleSheet(lumora::editor::editorStyleSheet());

    // A logout keeps the unsaved work for the next start.
    lumora::editor::SessionEnd sessionEnd;
    lumora::editor::EditorWindow window;
    window.show();
    window.offerRecovery();
    // "--wyniki FOLDER" opens "Wyniki klasy" on a results folder.
    QStringList paths = app.arguments().mid(1);
    QString resultsFolder;
    if (const qsizetype at = paths.indexOf(QStringLiteral("--wyniki")); at >= 0 && at + 1 < paths.size()) {
        resultsFolder = paths.at(at + 1);
        paths.remove(at, 2);
    }
    window.openPaths(paths);
    if (!resultsFolder.isEmpty())
        window.showClassResults(resultsFolder);
    return app.exec();
}
