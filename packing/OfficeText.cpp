// SPDX-License-Identifier: GPL-3.0-or-later
// Word's .docx: word/document.xml, with the numbers of its automatic lists
// from numbering.xml; and the list numbers both readers write out.
#include "packing/OfficeText.h"

#include "packing/DocumentParts.h"
#include "packing/OfficeXml.h"

#include <QHash>
#include <QXmlStreamReader>

namespace lumora::packing::reading {

namespace {

// Turns a Word document into plain lines, writing out the list labels that Word itself only
// computes on display. wordNumbering runs first and maps each list id to its levels; docxText then
// makes one pass over the body, gathering runs into a Paragraph and adding the label when the
// paragraph ends. Counts live in one Counters per list id for the whole document, so paragraphs
// must be handled in document order. listNumber turns a count into letters, Roman numerals or
// digits for the OpenDocument reader as well.
QString roman(int n)
{
    // Falling values with the subtractive pairs included let the loop simply take the largest part
    // that fits: 14 gives "x", then "iv".
    static const std::pair<int, const char*> parts[] = { { 1000, "m" }, { 900, "cm" }, { 500, "d" }, { 400, "cd" },
        { 100, "c" }, { 90, "xc" }, { 50, "l" }, { 40, "xl" }, { 10, "x" }, { 9, "ix" }, { 5, "v" }, { 4, "iv" }, { 1, "i" } };
    QString out;
    // Numerals of this kind end at 3999; 0 comes out as "i".
    n = qBound(1, n, 3999);
    for (const auto& [value, text] : parts)
        while (n >= value) {
            out += QLatin1String(text);
            n -= value;
        }
    return out;
}

// Maps Word's format names to the short style codes listNumber understands. Formats not named here
// are numbered with plain digits.
QString wordStyle(const QString& numFmt)
{
    if (numFmt == QLatin1String("lowerLetter"))
        return QStringLiteral("a");
    if (numFmt == QLatin1String("upperLetter"))
        return QStringLiteral("A");
    if (numFmt == QLatin1String("lowerRoman"))
        return QStringLiteral("i");
    if (numFmt == QLatin1String("upperRoman"))
        return QStringLiteral("I");
    if (numFmt == QLatin1String("bullet"))
        return QStringLiteral("•");
    if (numFmt == QLatin1String("none"))
        return QString();
    return QStringLiteral("1");
}

// numId -> its levels.
using WordNumbering = QHash<QString, QList<ListLevel>>;

// Word keeps the levels in an abstract definition that several lists can share, and a "num"
// element points a list id at one. Both are collected first and joined after the loop. A document
// without this member has no numbered lists, which is no error.
Result<WordNumbering> wordNumbering(const OfficeZip& zip, const QString& fileName)
{
    const QString member = QStringLiteral("word/numbering.xml");
    WordNumbering out;
    if (!zip.has(member))
        return out;
    auto bytes = zip.member(member);
    if (!bytes)
        return bytes.error();
    QHash<QString, QList<ListLevel>> abstract;
    QHash<QString, QString> numToAbstract;
    QXmlStreamReader xml(*bytes);
    QString abstractId;
    QString numId;
    int level = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("abstractNum")) {
            abstractId = xmlAttribute(xml, QLatin1String("abstractNumId"));
            abstract[abstractId] = QList<ListLevel>(kLevels);
            numId.clear();
        } else if (name == QLatin1String("lvl") && !abstractId.isEmpty()) {
            level = xmlAttribute(xml, QLatin1String("ilvl")).toInt();
            // An index out of range turns off the property lines below until the next valid level.
            if (level < 0 || level >= kLevels)
                level = -1;
        } else if (level >= 0 && numId.isEmpty() && name == QLatin1String("numFmt")) {
            // The empty numId means we are still in an abstract definition. A level inside a "num"
            // is an override for that one list and must not alter the shared definition.
            abstract[abstractId][level].style = wordStyle(xmlAttribute(xml, QLatin1String("val")));
        } else if (level >= 0 && numId.isEmpty() && name == QLatin1String("lvlText")) {
            abstract[abstractId][level].text = xmlAttribute(xml, QLatin1String("val"));
        } else if (level >= 0 && numId.isEmpty() && name == QLatin1String("start")) {
            abstract[abstractId][level].start = qBound(0, xmlAttribute(xml, QLatin1String("val")).toInt(), 10000);
        } else if (name == QLatin1String("num")) {
            numId = xmlAttribute(xml, QLatin1String("numId"));
            level = -1;
        } else if (name == QLatin1String("abstractNumId") && !numId.isEmpty()) {
            numToAbstract[numId] = xmlAttribute(xml, QLatin1String("val"));
        }
    }
    if (xml.hasError())
        return damagedXml(fileName, member, xml);
    for (auto it = numToAbstract.cbegin(); it != numToAbstract.cend(); ++it)
        if (abstract.contains(it.value()))
            out[it.key()] = abstract[it.value()];
    return out;
}

// A switch such as bold is on by its mere presence; just an explicit "0", "false" or "off" turns
// it off.
bool wordOn(const QXmlStreamReader& xml)
{
    const QString v = xmlAttribute(xml, QLatin1String("val"));
    return v.isEmpty() || !(v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("off"));
}

} // namespace

QString listNumber(int n, const QString& style)
{
    if (style.isEmpty())
        return {};
    if (style == QLatin1String("a") || style == QLatin1String("A")) {
        QString out;
        // Letters have no zero, hence the k - 1: 26 gives "z", 27 gives "aa" and 28 "ab". Numbers
        // below 1 are written as "a".
        for (int k = qMax(1, n); k > 0; k = (k - 1) / 26)
            out.prepend(QChar(char16_t(style[0].unicode() + (k - 1) % 26)));
        return out;
    }
    if (style == QLatin1String("i"))
        return roman(n);
    if (style == QLatin1String("I"))
        return roman(n).toUpper();
    if (style == QStringLiteral("•"))
        return style;
    return QString::number(n);
}

// The state below follows the reader through paragraph, run and run properties. Damaged XML gives
// an error instead of the lines read so far.
Result<QString> docxText(const OfficeZip& zip, const QString& fileName)
{
    const QString member = QStringLiteral("word/document.xml");
    auto numbering = wordNumbering(zip, fileName);
    if (!numbering)
        return numbering.error();
    auto bytes = zip.member(member);
    if (!bytes)
        return bytes.error();
    QHash<QString, Counters> counters;
    QStringList lines;
    QXmlStreamReader xml(*bytes);
    Paragraph p;
    QString numId;
    int level = 0;
    bool inRunProps = false;
    bool bold = false;
    bool underline = false;
    int skip = 0; // inside deleted text or a field's code
    // Finishes a paragraph: takes its text, puts the label before it and clears the list state, so
    // that the next paragraph is no list item unless it says so.
    auto endParagraph = [&] {
        QString text = p.take();
        // Word uses the id 0 to take a paragraph out of a list.
        if (!numId.isEmpty() && numId != QLatin1String("0") && numbering->contains(numId)) {
            const QList<ListLevel>& levels = (*numbering)[numId];
            const int l = qBound(0, level, kLevels - 1);
            const int n = counters[numId].next(l, levels[l].start);
            QString label = levels[l].text;
            if (levels[l].style == QStringLiteral("•")) {
                label = QStringLiteral("•");
            } else {
                for (int k = 0; k < kLevels; ++k)
                    label.replace(QStringLiteral("%%1").arg(k + 1),
                        listNumber(k == l ? n : qMax(1, counters[numId].n[k]), levels[k].style));
            }
            if (!label.isEmpty())
                text.prepend(label + u' ');
        }
        // Split after the label is added, so just the first line of a paragraph with breaks
        // carries it.
        lines.append(text.split(u'\n'));
        numId.clear();
        level = 0;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isEndElement()) {
            if (name == QLatin1String("p"))
                endParagraph();
            else if (name == QLatin1String("rPr"))
                inRunProps = false;
            else if (name == QLatin1String("del") || name == QLatin1String("instrText"))
                skip = qMax(0, skip - 1);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1String("r")) {
            // Formatting holds for a single run, so each run starts plain.
            bold = false;
            underline = false;
        } else if (name == QLatin1String("rPr")) {
            inRunProps = true;
        } else if (inRunProps && (name == QLatin1String("b") || name == QLatin1String("bCs"))) {
            // Bold for complex scripts is recognised but does not change the emphasis.
            if (name == QLatin1String("b"))
                bold = wordOn(xml);
        } else if (inRunProps && name == QLatin1String("u")) {
            const QString v = xmlAttribute(xml, QLatin1String("val"));
            underline = v != QLatin1String("none") && v != QLatin1String("0");
        } else if (name == QLatin1String("numId")) {
            // Comes before the paragraph's text but is used at its end, when endParagraph writes
            // the label.
            numId = xmlAttribute(xml, QLatin1String("val"));
        } else if (name == QLatin1String("ilvl")) {
            level = xmlAttribute(xml, QLatin1String("val")).toInt();
        } else if (name == QLatin1String("del") || name == QLatin1String("instrText")) {
            ++skip;
        } else if (name == QLatin1String("t") && !skip) {
            p.add(xml.readElementText(), bold || underline);
        } else if (name == QLatin1String("tab") && !inRunProps) {
            p.add(QStringLiteral("\t"), bold || underline);
        } else if (name == QLatin1String("br") || name == QLatin1String("cr")) {
            p.add(QStringLiteral("\n"), false);
        } else if (name == QLatin1String("drawing") || name == QLatin1String("pict") || name == QLatin1String("object")) {
            p.picture();
            // A text box inside holds paragraphs of its own, whose ends would otherwise close the
            // outer paragraph early.
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return damagedXml(fileName, member, xml);
    return lines.join(u'\n');
}

} // namespace lumora::packing::reading
