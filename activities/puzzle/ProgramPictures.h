// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's current picture set as a PictureSource. It looks the picture
// data up on every call, because the windows are made before the data
// start-up and the set chooser can change the set at any time.

#include "activities/puzzle/PictureSource.h"

namespace lumora {

class ProgramPictures final : public PictureSource {
public:
    const QStringList& SetTexts() const override;
    int TextCount() const override;
    Status LoadSetPicture(int N, QImage& SetPicture) override;
    QString unusableSetText() const override;
};

} // namespace lumora
