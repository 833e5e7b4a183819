// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The naturalists' pictures. We have no likenesses of these people and do
// not invent any: each card shows the person's name and years under a
// medallion with a drawing of what the person studied, in the style of an
// old engraving. The open book stands for the entries without a card of
// their own.

#include <QImage>

namespace artgen {

enum class Naturalist { Arystoteles, Teofrast, Humboldt, Darwin, Szafer };

QImage bookPicture();                   // 192 x 234
QImage naturalistCard(Naturalist who);  // 192 x 234

} // namespace artgen
