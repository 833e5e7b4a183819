// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/CaptionLine.h"

namespace lumora {

CaptionLine splitCaptionLine(const QString& line)
{
    CaptionLine c;
    c.code = line.left(kCaptionCodeLength);
    c.separator = line.mid(kCaptionCodeLength, 1);
    c.caption = line.mid(kCaptionCodeLength + 1);
    const qsizetype dash = c.caption.indexOf(u'-');
    if (dash < 0) {
        c.name = c.caption;
        return c;
    }
    c.name = c.caption.left(qMax<qsizetype>(0, dash - 1));
    c.description = c.caption.mid(dash + 2);
    return c;
}

QStringList checkCaptionLine(const QString& line)
{
    QStringList problems;
    const CaptionLine c = splitCaptionLine(line);
    bool codeOk = c.code.size() == kCaptionCodeLength;
    for (const QChar ch : c.code)
        codeOk = codeOk && (ch == u'0' || ch == u'1');
    if (!codeOk)
        problems.append(QStringLiteral("kod na początku wiersza musi mieć 11 znaków „0” lub „1”"));
    if (c.separator.isEmpty()) {
        problems.append(QStringLiteral("po kodzie brakuje znaku odstępu i podpisu"));
        return problems;
    }
    const qsizetype dash = c.caption.indexOf(u'-');
    if (dash < 0 || c.caption.mid(dash - 1, 3) != QLatin1String(" - ")) {
        problems.append(QStringLiteral("podpis musi mieć postać „nazwa - opis” (pierwszy „-” otoczony spacjami)"));
        return problems;
    }
    if (c.name.trimmed().isEmpty())
        problems.append(QStringLiteral("brak nazwy przed „ - ”"));
    if (c.description.trimmed().isEmpty())
        problems.append(QStringLiteral("brak opisu po „ - ”"));
    return problems;
}

} // namespace lumora
