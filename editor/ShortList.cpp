// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortList.h"

namespace lumora::editor {

// Cuts a message list to its first eight lines plus one closing line: eleven lines give eight and
// "… i 3 więcej".
QStringList shortList(const QStringList& lines, const QString& whereTheRestIs)
{
    if (lines.size() <= kListedAtMost)
        return lines;
    return lines.mid(0, kListedAtMost)
        << QStringLiteral("… i %1 więcej%2").arg(lines.size() - kListedAtMost).arg(whereTheRestIs);
}

} // namespace lumora::editor
