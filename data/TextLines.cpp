// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TextLines.h"

#include "data/Cp1250.h"

namespace lumora {

QStringList splitTextLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList linesFromCp1250(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return splitTextLines(decodeCp1250(zero < 0 ? bytes : bytes.left(zero)));
}

} // namespace lumora
