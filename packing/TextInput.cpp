// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/TextInput.h"

#include "data/Cp1250.h"

namespace lumora::packing {

namespace {

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts at `i`, or 0.
int utf8SequenceAt(const QByteArray& b, qsizetype i)
{
    const uchar lead = uchar(b[i]);
    int length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > b.size())
        return 0;
    if (uchar(b[i + 1]) < low || uchar(b[i + 1]) > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if ((uchar(b[i + k]) & 0xC0) != 0x80)
            return 0;
    return length;
}

struct Utf8Census {
    int sound = 0;          // well-formed sequences of two bytes or more
    int stray = 0;          // bytes of 0x80 and above that belong to none
    qsizetype firstStray = -1;
};

Utf8Census census(const QByteArray& b)
{
    Utf8Census c;
    for (qsizetype i = 0; i < b.size();) {
        if (uchar(b[i]) < 0x80) {
            ++i;
            continue;
        }
        if (const int n = utf8SequenceAt(b, i)) {
            ++c.sound;
            i += n;
            continue;
        }
        if (c.firstStray < 0)
            c.firstStray = i;
        ++c.stray;
        ++i;
    }
    return c;
}

} // namespace

Result<QString> readTeacherText(const QByteArray& bytes, const QString& fileName)
{
    if (!isValidUtf8(bytes)) {
        const Utf8Census c = census(bytes);
        if (c.stray > 0 && c.sound > c.stray) {
            const qsizetype lineStart = bytes.lastIndexOf('\n', c.firstStray) + 1;
            const qsizetype crStart = bytes.lastIndexOf('\r', c.firstStray) + 1;
            const qsizetype start = qMax(lineStart, crStart);
            const int line = int(bytes.left(start).count('\n') + bytes.left(start).count('\r')
                                 - bytes.left(start).count("\r\n")) + 1;
            // The text just before the damage helps to find it in an editor
            // that counts characters, not bytes.
            const QString before = QString::fromUtf8(bytes.mid(start, c.firstStray - start)).right(20);
            return Error { QStringLiteral("%1, wiersz %2, bajt %3 (0x%4, po „%5”): plik jest zapisany w UTF-8, ale ten "
                                          "bajt nie pasuje do UTF-8; popraw go i zapisz plik ponownie w UTF-8")
                               .arg(fileName)
                               .arg(line)
                               .arg(c.firstStray - start + 1)
                               .arg(QString::number(uchar(bytes[c.firstStray]), 16).toUpper(), before) };
        }
    }
    return decodeUtf8OrCp1250(bytes);
}

} // namespace lumora::packing
