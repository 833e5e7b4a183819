// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/CreditsText.h"

#include "data/Cp1250.h"
#include "data/TextLines.h"

#include <QRegularExpression>

namespace lumora::packing {

// Reads and writes the text that credits the pictures of a set. parseCredits goes line by line:
// lines before the first picture heading become the preamble, later ones fill the credit under
// their heading. creditsText writes the same layout back, numbering pictures by their place in the
// list.
const QString kCreditsFile = QStringLiteral("Autorzy.txt");

ParsedCredits parseCredits(const QByteArray& bytes)
{
    static const QRegularExpression heading(QStringLiteral("^Zdjęcie\\s+([0-9]+)\\b"));
    // The key stops at the first colon, so a value with colons of its own stays whole.
    static const QRegularExpression field(QStringLiteral("^\\s+([^:]+):\\s*(.*)$"));
    ParsedCredits parsed;
    QStringList preamble;
    Credit* current = nullptr;
    for (const QString& line : splitTextLines(decodeUtf8OrCp1250(bytes))) {
        if (const auto m = heading.match(line); m.hasMatch()) {
            // operator[] makes the entry, so a heading with no fields under it still gives an
            // empty Credit, and a repeated heading goes on filling the same one.
            current = &parsed.byPicture[m.captured(1).toInt()];
            continue;
        }
        if (!current) {
            preamble.append(line);
            continue;
        }
        const auto f = field.match(line);
        if (!f.hasMatch())
            continue;
        const QString key = f.captured(1).trimmed().toLower();
        if (key == QLatin1String("autor"))
            current->author = f.captured(2).trimmed();
        else if (key == QLatin1String("licencja"))
            current->licence = f.captured(2).trimmed();
        else if (key == QStringLiteral("oryginał") || key == QStringLiteral("źródło"))
            current->source = f.captured(2).trimmed();
    }
    // creditsText puts a blank line before each block; kept here, it would add one more at every
    // read and write.
    while (!preamble.isEmpty() && preamble.last().trimmed().isEmpty())
        preamble.removeLast();
    parsed.preamble = preamble.join(u'\n');
    return parsed;
}

QByteArray creditsText(const QString& preamble, const QString& setName, const QList<CreditedPicture>& pictures)
{
    QString blocks;
    for (int i = 0; i < pictures.size(); ++i) {
        const CreditedPicture& e = pictures[i];
        if (e.credit.isEmpty())
            continue;
        // Uncredited pictures are skipped but still counted: if only the third has a credit, its
        // block says 3 and Im3.jpg.
        blocks += QStringLiteral("\nZdjęcie %1 (Im%1.jpg, %2)\n").arg(i + 1).arg(e.name);
        if (!e.credit.author.isEmpty())
            blocks += QStringLiteral("  autor: %1\n").arg(e.credit.author);
        if (!e.credit.licence.isEmpty())
            blocks += QStringLiteral("  licencja: %1\n").arg(e.credit.licence);
        if (!e.credit.source.isEmpty())
            blocks += QStringLiteral("  oryginał: %1\n").arg(e.credit.source);
    }
    if (blocks.isEmpty() && preamble.isEmpty())
        return {};
    const QString top = preamble.isEmpty() ? QStringLiteral("Autorzy zdjęć zestawu „%1”").arg(setName) : preamble;
    return (top + u'\n' + blocks).toUtf8();
}

} // namespace lumora::packing
