// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramFont.h"

#include <QFontDatabase>

namespace lumora::ui {

bool installProgramFont()
{
    if (QFontDatabase::hasFamily(kProgramFontFamily))
        return true;
    bool ok = true;
    for (const char* face : { ":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf" })
        ok = QFontDatabase::addApplicationFont(QLatin1String(face)) >= 0 && ok;
    return ok && QFontDatabase::hasFamily(kProgramFontFamily);
}

QFont programFont(int pixelSize, bool bold)
{
    QFont f(kProgramFontFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Never a bitmap font or a synthesised face in its place.
    f.setStyleStrategy(QFont::PreferOutline);
#ifdef Q_OS_WIN
    // Light hinting, as Linux desktops draw it (fontconfig's hintslight):
    // the letters' advances, and so every caption's width and wrapping,
    // stay those of the Linux build.
    f.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return f;
}

} // namespace lumora::ui
