// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the readers of office files' XML parts share: the error of a part
// that is no XML, and attributes by their local name, whatever prefix the
// program that wrote them chose.

#include "data/Result.h"

#include <QXmlStreamReader>

namespace lumora::packing::reading {

Error damagedXml(const QString& fileName, const QString& member, const QXmlStreamReader& xml);
QString xmlAttribute(const QXmlStreamReader& xml, QLatin1String name);
bool hasXmlAttribute(const QXmlStreamReader& xml, QLatin1String name);

} // namespace lumora::packing::reading
