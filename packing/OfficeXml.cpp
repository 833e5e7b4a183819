// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/OfficeXml.h"

namespace lumora::packing::reading {

// Reports a broken XML part with the reader's line and reason, and looks attributes up by local
// name, so "w:val" and "val" both answer to "val"; nothing here moves the reader.
Error damagedXml(const QString& fileName, const QString& member, const QXmlStreamReader& xml)
{
    return Error { QStringLiteral("%1 jest uszkodzony: część „%2” nie jest poprawnym XML-em (wiersz %3: %4)")
                       .arg(fileName, member)
                       .arg(xml.lineNumber())
                       .arg(xml.errorString()) };
}

QString xmlAttribute(const QXmlStreamReader& xml, QLatin1String name)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == name)
            return a.value().toString();
    return {};
}

// Tells an empty attribute from an absent one, for which xmlAttribute gives the same empty string.
bool hasXmlAttribute(const QXmlStreamReader& xml, QLatin1String name)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == name)
            return true;
    return false;
}

} // namespace lumora::packing::reading
