// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens a help page (an HTML file) in the desktop's web browser. Where that
// fails only later (xdg-open starts, finds no browser and ends with an
// error), `noBrowser` runs then; the caller tells the user where the file
// is. Used by Lumora's "Pomoc" and by the set editor.
//
//   if (!ui::openHelp(page, this, [this] { tellNoBrowser(); }))
//       tellNoBrowser();

#include <QObject>
#include <QUrl>
#include <functional>

namespace lumora::ui {

// False when nothing could be started to show the page. `context` owns the
// opener while it runs; `noBrowser` is not called once it has gone.
bool openHelp(const QUrl& page, QObject* context, std::function<void()> noBrowser);

} // namespace lumora::ui
