// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pictures built into the program, for image controls. The decoding is
// done by a loader that the program installs at start-up (the data layer's
// resource loader); tests install their own.
//
//   ui::setPictureLoader(loadResourceImage);
//   ui::check(ui::LoadResourceJpeg("Puzzle", *ImNaglowek));

#include "data/Result.h"

#include <QImage>
#include <QString>
#include <functional>

namespace lumora::ui {

class ImageControl;

using PictureLoader = std::function<Result<QImage>(const QString& name)>;

void setPictureLoader(PictureLoader loader);
// The picture of that name, or an error naming it.
Result<QImage> loadPicture(const QString& name);
// Gives the image control its own copy of the named picture.
Status LoadResourceJpeg(const QString& name, ImageControl& image);

} // namespace lumora::ui
