// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one font of the program's windows. Every caption is laid out for
// Liberation Sans (the metrics of Arial): in a wider font some of them no
// longer fit their labels. The program carries its own copy and uses it
// where the system has none.
//
//   ui::installProgramFont();           // once, after the application object
//   label->setFont(ui::programFont());  // 11 pixels: the 8 points of the layout

#include <QFont>
#include <QString>

namespace lumora::ui {

inline const QString kProgramFontFamily = QStringLiteral("Liberation Sans");

// Registers the built-in copy of the font when the system lacks it.
// Returns false when the font is available neither way.
bool installProgramFont();

// The program's font at a pixel size (11 for 8 points).
QFont programFont(int pixelSize = 11, bool bold = false);

} // namespace lumora::ui
