// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Backgrounds of the activity windows and the about window, named after
// the window class they belong to, and the quiz's "next" arrow.

#include <QImage>

namespace artgen {

QImage quizBackground();         // TForm2, 433 x 370
QImage quizArrow(const QImage &quizBackground); // Strzalka, 94 x 58
QImage puzzleBackground();       // TFormPuz, 515 x 407
QImage recogniseBackground();    // TFormGdzie, 411 x 329
QImage naturalistsBackground();  // TFOdkrywcy, 489 x 366
QImage aboutBackground();        // TFAutor, 228 x 278

} // namespace artgen
