// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorHelp.h"

#include "ProgramFolder.h"
#include "Questions.h"
#include "ui/HelpOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QUrl>

namespace lumora::editor {

namespace {

// The help beside the program (the runnable folder) or in its installed
// data folder.
QString helpFile()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : { here.filePath(QStringLiteral("Lumora.html")),
             here.filePath(QStringLiteral("../share/lumora/Lumora.html")) })
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    return {};
}

} // namespace

void openEditorHelp(QWidget* parent)
{
    const QString help = helpFile();
    if (help.isEmpty()) {
        QMessageBox::information(parent, kEditorTitle, QStringLiteral("Nie znaleziono pomocy (Lumora.html)."));
        return;
    }
    const auto noBrowser = [parent, help] {
        QMessageBox::information(parent, kEditorTitle,
            QStringLiteral("Pomocy nie można otworzyć: na tym komputerze nie ma przeglądarki internetowej.\n\n"
                           "Pomoc to plik %1; otwórz go w przeglądarce, gdy będzie zainstalowana, albo na innym komputerze.")
                .arg(QDir::toNativeSeparators(help)));
    };
    // Without a web browser the desktop would open nothing and say nothing.
    if (!webBrowserInstalled(QProcessEnvironment::systemEnvironment())
        || !ui::openHelp(QUrl::fromLocalFile(help).resolved(QUrl(QStringLiteral("#zestawy"))), parent, noBrowser))
        noBrowser();
}

} // namespace lumora::editor
