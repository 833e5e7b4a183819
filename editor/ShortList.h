// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A long list in a message box (files refused, lines not imported, what to
// mend before saving) would reach past the screen and hide the box's
// buttons: every such list shows its first kListedAtMost lines and says how
// many more there are.
//
//   box.setText(shortList(refused, " (wszystkie w szczegółach)").join('\n'));

#include <QStringList>

namespace lumora::editor {

constexpr int kListedAtMost = 8;

// The first kListedAtMost lines, then "… i 5 więcej" and `whereTheRestIs`
// when there are more.
QStringList shortList(const QStringList& lines, const QString& whereTheRestIs = {});

} // namespace lumora::editor
