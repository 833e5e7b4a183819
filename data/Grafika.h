// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loaders of the pictures built into the program. They are compiled in with
// Qt's resource system under ":/res/" and looked up by name without regard to
// letter case, so "TloGlowne", "TLOGLOWNE.jpg" and "tloglowne" all find
// ":/res/TloGlowne.jpg".
//
//   QImage background;
//   if (Status s = LoadResourceBitmap("TloGlowne", background); !s) ...

#include "data/Result.h"

#include <QImage>
#include <QString>

namespace lumora {

// The resource path (":/res/...") of the name, or an empty string. A name
// without an extension matches any extension; with one, the whole file name
// must match.
QString findResource(const QString& name);

// Decodes the JPEG resource into the bitmap, which takes the picture's own
// size; the bitmap is left as it was when the resource is missing or can't
// be decoded.
Status LoadResourceBitmap(const QString& name, QImage& bitmap);

// Any picture resource: JPEGs through our decoder (24-bit), other formats
// (the 16-colour clock glyphs, the icon) through Qt's image readers.
Result<QImage> loadResourceImage(const QString& name);

} // namespace lumora
