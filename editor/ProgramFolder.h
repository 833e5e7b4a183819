// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where "Zapisz w folderze programu" puts a set, so that Lumora lists it at
// its next start: the Data folder of the runnable program folder when the
// editor runs from one (the program and Data/ beside the editor), otherwise
// the per-user folder the installed program's launcher prepares,
// ${XDG_DATA_HOME:-~/.local/share}/lumora/Data. On Windows, where the
// program folder is read-only, the user's own %LOCALAPPDATA%\Lumora\Data.
//
//   QString data = programDataFolder(QCoreApplication::applicationDirPath(),
//                                    QProcessEnvironment::systemEnvironment());

#include <QProcessEnvironment>
#include <QString>

namespace lumora::editor {

QString programDataFolder(const QString& editorDir, const QProcessEnvironment& env);

// Whether `folder` is where Lumora looks for sets: `programData` (as
// programDataFolder gives it) or the Data folder of any runnable program
// folder (a "lumora" beside it). Only finished sets may be saved there,
// because pupils see every set in it.
bool isProgramDataFolder(const QString& folder, const QString& programData);

// Whether a web browser can show the help: the desktop's handler of web
// pages, $BROWSER or one of the browsers Debian packages, found in
// `env`'s PATH and XDG data folders.
bool webBrowserInstalled(const QProcessEnvironment& env);

// A file name for a set from what the teacher typed: characters that file
// systems or the Windows build refuse become "_", and ".dat" is added.
QString setFileName(const QString& typedName);

} // namespace lumora::editor
