// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Cp1250.h"

#include <QList>
#include <QStringDecoder>
#include <array>

namespace lumora {

namespace {

// Characters of the bytes 0x80 to 0xFF; below 0x80 the code page is ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

} // namespace

QChar cp1250ToUnicode(unsigned char byte)
{
    return byte < 0x80 ? QChar(byte) : QChar(kUpperHalf[byte - 0x80]);
}

int unicodeToCp1250(char32_t ch)
{
    if (ch < 0x80)
        return int(ch);
    for (int i = 0; i < 128; ++i)
        if (kUpperHalf[i] == ch)
            return 0x80 + i;
    return -1;
}

QString decodeCp1250(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes)
        *out++ = cp1250ToUnicode(static_cast<unsigned char>(c));
    return text;
}

Result<QByteArray> encodeCp1250(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    int position = 0;
    for (const uint code : text.toUcs4()) {
        const char32_t ch = code;
        ++position;
        const int byte = unicodeToCp1250(ch);
        if (byte < 0)
            return Error { QStringLiteral("znak \u201E%1\u201D (U+%2, pozycja %3) nie istnieje w kodowaniu Windows-1250")
                               .arg(QString::fromUcs4(&ch, 1))
                               .arg(uint(ch), 4, 16, QLatin1Char('0'))
                               .arg(position) };
        bytes.append(char(byte));
    }
    return bytes;
}

bool isUnassignedInCp1250(QChar ch)
{
    const char16_t c = ch.unicode();
    return c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98;
}

QString utf8ReadAsCp1250(const QString& text)
{
    auto bytes = encodeCp1250(text);
    if (!bytes)
        return {};
    bool beyondAscii = false;
    for (const char c : *bytes)
        beyondAscii = beyondAscii || uchar(c) >= 0x80;
    if (!beyondAscii || !isValidUtf8(*bytes))
        return {};
    const QString meant = QString::fromUtf8(*bytes);
    return encodeCp1250(meant) ? meant : QString();
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

QString decodeUtf8OrCp1250(const QByteArray& bytes)
{
    if (!isValidUtf8(bytes))
        return decodeCp1250(bytes);
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    return QString::fromUtf8(body);
}

} // namespace lumora
