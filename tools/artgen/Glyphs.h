// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pictures: the puzzle's three clock glyphs and the program icon.

#include <QImage>

namespace artgen {

enum class ClockGlyph { On, Off, Locked };

// 16 x 16, 16-colour palette image.
QImage clockGlyph(ClockGlyph kind);

// The program icon (a leaf on a green badge) at any square size.
QImage programIcon(int size);

// The icon of the set editor: photo cards on the same green badge.
QImage editorIcon(int size);

} // namespace artgen
