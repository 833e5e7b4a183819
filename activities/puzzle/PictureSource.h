// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a picture game needs from the current picture set: its caption lines
// and a loader that decodes picture N into the shared picture. The windows
// hand the program's picture data over through this; tests hand a small
// fixture set.

#include "data/Result.h"
#include "data/SetMessages.h"

#include <QImage>
#include <QStringList>

namespace lumora {

class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual const QStringList& SetTexts() const = 0;
    virtual int TextCount() const = 0;
    // Decodes picture N of the current set into SetPicture. Pending window
    // events may run before it returns.
    virtual Status LoadSetPicture(int N, QImage& SetPicture) = 0;
    // Why the set names no picture (TextCount() is 0), in the words every
    // game uses.
    virtual QString unusableSetText() const { return NoPictureSetText; }
};

} // namespace lumora
