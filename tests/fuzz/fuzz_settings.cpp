// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file reader and the strict number conversion.

#include "data/Settings.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const lumora::SettingsFileValues values = lumora::parseSettingsFile(bytes);

    // Whatever was read, the file written from it reads back the same.
    lumora::Settings s;
    s.SetIndex = values.Name.value_or(0);
    s.Tempo = values.Tempo.value_or(3);
    s.Blokada = values.Blokada.value_or(1);
    const lumora::SettingsFileValues again = lumora::parseSettingsFile(lumora::settingsFileText(s));
    if (again.Name != s.SetIndex || again.Tempo != s.Tempo || again.Blokada != s.Blokada)
        std::abort();

    // Any 32-bit number written in decimal converts back to itself.
    if (size >= 4) {
        int32_t n;
        std::memcpy(&n, data, 4);
        if (lumora::parseStrictInt(QString::number(n)) != n)
            std::abort();
    }
    return 0;
}
