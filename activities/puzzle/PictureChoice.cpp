// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/puzzle/PictureChoice.h"

#include "data/CaptionLine.h"
#include "data/Random.h"

namespace lumora {

const QString NoPictureSetTitle = QStringLiteral("Lumora 2.1");

namespace {
// A picture number drawn at random lies in 1..DrawRange before it is reduced.
constexpr int DrawRange = 500;
// The picture named by a draw whose remainder is 0.
constexpr int ZeroRemainderPicture = 17;
// Characters 1..11 hold a code and character 12 a separator.
constexpr int CaptionStart = 12;
}

int pictureNumberForDraw(int r, int TextCount)
{
    if (TextCount <= 0)
        return 0;
    int n = r % TextCount;
    if (n == 0)
        n = ZeroRemainderPicture;
    // Only the remainder-0 stand-in can exceed a small set; its last picture
    // is the one the remainder never reaches, so every picture stays possible.
    if (n > TextCount)
        n = TextCount;
    return n;
}

int RandomPictureNumber(Random& random, int TextCount)
{
    random.reseed();
    const int r = random.random(DrawRange) + 1;
    return pictureNumberForDraw(r, TextCount);
}

QString PictureName(const QStringList& SetTexts, int N)
{
    if (N < 1 || N > SetTexts.size())
        return {};
    const QString& line = SetTexts.at(N - 1);
    if (line.size() <= CaptionStart)
        return line;
    return captionName(line.mid(CaptionStart));
}

QChar numberBoxKeyFilter(QChar typed)
{
    const char16_t c = typed.unicode();
    if ((c >= u'0' && c <= u'9') || c == 7 || c == 8)
        return typed;
    return QChar();
}

NumberBoxChoice pictureFromNumberBox(const QString& boxText, Random& random, int TextCount)
{
    bool isNumber = false;
    const int typed = boxText.toInt(&isNumber);
    if (!isNumber)
        return { RandomPictureNumber(random, TextCount), false };
    if (typed < 1 || typed > TextCount)
        return { RandomPictureNumber(random, TextCount), true };
    return { typed, false };
}

QString pictureNumberText(int n)
{
    return n > 0 ? QString::number(n) : QString();
}

} // namespace lumora
