// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's own texts in Polish: the edits' context menus, the standard
// buttons of message boxes, the file dialogs and the names of keys in
// menus. Both programs speak Polish whatever the system's language, so
// Qt's translations (Debian's qt6-translations-l10n) are loaded for Polish
// always, right after the application object is made, and the Polish locale
// is the default one: numbers, dates and file sizes are written the Polish
// way, and file types have their Polish names ("Obraz JPEG").
//
//   QApplication app(argc, argv);
//   ui::loadQtPolish(app);

class QCoreApplication;

namespace lumora::ui {

// False when Qt's Polish translations are not installed: Qt's texts then
// stay English (the locale is Polish all the same).
bool loadQtPolish(QCoreApplication& app);

} // namespace lumora::ui
