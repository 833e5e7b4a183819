// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Splitting an 8-bit text file into lines the way the program reads its
// caption files and the naturalists' texts.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumora {

// Lines of a text: a line ends at CR LF, at LF or at CR; a break at the very
// end adds no empty line, so "a\r\nb\r\n" and "a\r\nb" both give two lines.
QStringList splitTextLines(const QString& text);

// The lines of a Windows-1250 file. A zero byte ends the text: nothing after
// it is read.
QStringList linesFromCp1250(const QByteArray& bytes);

} // namespace lumora
