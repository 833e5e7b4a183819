// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where Lumora finds the user's settings and the picture sets besides its
// program folder (the binary with Data/, Varia/, Wstep.txt and the help).
//
// On Linux everything is in the program folder: the installed program's
// launcher gives each user a folder of their own, with links in its Data/
// to the installed and shared sets. On Windows the program folder is
// installed read-only, and there are no such links: each user's Lumo.ini
// and own sets live in %LOCALAPPDATA%\Lumora (the sets in its Data\), the
// sets for everyone on the computer in %PROGRAMDATA%\Lumora\Zestawy, and
// Lumora lists the sets of all three folders in one list.
//
//   const ProgramFolders folders = programFolders(programDir, QProcessEnvironment::systemEnvironment());
//   store.LoadSettings(folders.settings);

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace lumora {

struct ProgramFolders {
    // Holds Lumo.ini.
    QString settings;
    // The folders whose sets are listed, in this order of precedence: a set
    // in a later folder replaces one of the same name (letter case aside)
    // in an earlier one, as a shared set replaces an installed one.
    QStringList setFolders;
    // Where the set editor saves a set so that Lumora lists it.
    QString ownSets;
};

// Everything in the program folder (Linux).
ProgramFolders programDirFolders(const QString& programDir);

// The Windows folders, from LOCALAPPDATA and PROGRAMDATA in `env`. Without
// LOCALAPPDATA (a broken profile) the settings stay in the program folder.
ProgramFolders windowsFolders(const QString& programDir, const QProcessEnvironment& env);

// This system's folders.
ProgramFolders programFolders(const QString& programDir, const QProcessEnvironment& env);

} // namespace lumora
