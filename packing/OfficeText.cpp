// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/OfficeText.h"

#include "packing/MarkedText.h"

#include <QHash>
#include "packing/OfficeXml.h"

#include <QXmlStreamReader>

namespace lumora::packing::reading {

namespace {

// List levels deeper than this are read as this one.
constexpr int kLevels = 9;

// One paragraph being put together, emphasis marked where it changes.
class Paragraph {
public:
    void add(const QString& text, bool emphasis)
    {
        if (text.isEmpty())
            return;
        if (emphasis != m_on) {
            m_text += QChar(emphasis ? EmphasisOn : EmphasisOff);
            m_on = emphasis;
        }
        m_text += text;
    }
    void picture() { m_text += QChar(PictureMark); }
    QString take()
    {
        if (m_on)
            m_text += QChar(EmphasisOff);
        m_on = false;
        QString t;
        t.swap(m_text);
        return t;
    }

private:
    QString m_text;
    bool m_on = false;
};

// The counters of a list's levels; a level's counter starts again when a
// shallower level moves on.
struct Counters {
    int n[kLevels] = {};
    int next(int level, int start)
    {
        level = qBound(0, level, kLevels - 1);
        for (int l = level + 1; l < kLevels; ++l)
            n[l] = 0;
        n[level] = n[level] ? n[level] + 1 : start;
        return n[level];
    }
};

QString roman(int n)
{
    static const std::pair<int, const char*> parts[] = { { 1000, "m" }, { 900, "cm" }, { 500, "d" }, { 400, "cd" },
        { 100, "c" }, { 90, "xc" }, { 50, "l" }, { 40, "xl" }, { 10, "x" }, { 9, "ix" }, { 5, "v" }, { 4, "iv" }, { 1, "i" } };
    QString out;
    n = qBound(1, n, 3999);
    for (const auto& [value, text] : parts)
        while (n >= value) {
            out += QLatin1String(text);
            n -= value;
        }
    return out;
}

// ---- Word ----

struct WordLevel {
    QString style = QStringLiteral("1");
    QString text = QStringLiteral("%1.");
    int start = 1;
};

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
using WordNumbering = QHash<QString, QList<WordLevel>>;

Result<WordNumbering> wordNumbering(const OfficeZip& zip, const QString& fileName)
{
    const QString member = QStringLiteral("word/numbering.xml");
    WordNumbering out;
    if (!zip.has(member))
        return out;
    auto bytes = zip.member(member);
    if (!bytes)
        return bytes.error();
    QHash<QString, QList<WordLevel>> abstract;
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
            abstract[abstractId] = QList<WordLevel>(kLevels);
            numId.clear();
        } else if (name == QLatin1String("lvl") && !abstractId.isEmpty()) {
            level = xmlAttribute(xml, QLatin1String("ilvl")).toInt();
            if (level < 0 || level >= kLevels)
                level = -1;
        } else if (level >= 0 && numId.isEmpty() && name == QLatin1String("numFmt")) {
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

bool wordOn(const QXmlStreamReader& xml)
{
    const QString v = xmlAttribute(xml, QLatin1String("val"));
    return v.isEmpty() || !(v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("off"));
}

// ---- OpenDocument ----

struct OdfStyles {
    QHash<QString, bool> emphasis; // text and paragraph styles
    QHash<QString, QString> parent;
    QHash<QString, QList<WordLevel>> lists;

    bool emphasised(QString name) const
    {
        for (int guard = 0; guard < 16 && !name.isEmpty(); ++guard) {
            if (auto it = emphasis.constFind(name); it != emphasis.cend())
                return *it;
            name = parent.value(name);
        }
        return false;
    }
};

void readOdfStyles(QXmlStreamReader& xml, OdfStyles& styles)
{
    QString style;
    QString list;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && (xml.name() == QLatin1String("automatic-styles") || xml.name() == QLatin1String("styles")))
            return;
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("style")) {
            style = xmlAttribute(xml, QLatin1String("name"));
            const QString parent = xmlAttribute(xml, QLatin1String("parent-style-name"));
            if (!parent.isEmpty())
                styles.parent[style] = parent;
        } else if (name == QLatin1String("text-properties") && !style.isEmpty()) {
            const QString weight = xmlAttribute(xml, QLatin1String("font-weight"));
            const QString underline = xmlAttribute(xml, QLatin1String("text-underline-style"));
            if (!weight.isEmpty() || !underline.isEmpty()) {
                const bool bold = weight == QLatin1String("bold") || weight.toInt() >= 600;
                const bool under = !underline.isEmpty() && underline != QLatin1String("none");
                styles.emphasis[style] = bold || under;
            }
        } else if (name == QLatin1String("list-style")) {
            list = xmlAttribute(xml, QLatin1String("name"));
            styles.lists[list] = QList<WordLevel>(kLevels);
            style.clear();
        } else if ((name == QLatin1String("list-level-style-number") || name == QLatin1String("list-level-style-bullet"))
                   && !list.isEmpty()) {
            const int level = xmlAttribute(xml, QLatin1String("level")).toInt() - 1;
            if (level < 0 || level >= kLevels)
                continue;
            WordLevel& l = styles.lists[list][level];
            if (name == QLatin1String("list-level-style-bullet")) {
                l.style = QStringLiteral("•");
                l.text = QStringLiteral("%1");
            } else {
                l.style = xmlAttribute(xml, QLatin1String("num-format"));
                l.text = xmlAttribute(xml, QLatin1String("num-prefix")) + QStringLiteral("%1") + xmlAttribute(xml, QLatin1String("num-suffix"));
                if (hasXmlAttribute(xml, QLatin1String("start-value")))
                    l.start = qBound(0, xmlAttribute(xml, QLatin1String("start-value")).toInt(), 10000);
            }
        }
    }
}

class OdfBody {
public:
    OdfBody(QXmlStreamReader& xml, const OdfStyles& styles)
        : m_xml(xml)
        , m_styles(styles)
    {
    }

    // From the reader's place inside office:text to its end.
    QStringList read()
    {
        while (m_xml.readNextStartElement())
            block(QString(), 0, false);
        return m_lines;
    }

private:
    // An element of the body: a paragraph, a list, a table, a section.
    void block(const QString& listStyle, int depth, bool emphasis)
    {
        const auto name = m_xml.name();
        if (name == QLatin1String("p") || name == QLatin1String("h")) {
            paragraph(QString(), emphasis);
        } else if (name == QLatin1String("list")) {
            list(listStyle, depth);
        } else if (name == QLatin1String("tracked-changes") || name == QLatin1String("sequence-decls")
                   || name == QLatin1String("variable-decls")) {
            m_xml.skipCurrentElement();
        } else {
            // Tables, sections and the like hold paragraphs.
            while (m_xml.readNextStartElement())
                block(listStyle, depth, emphasis);
        }
    }

    void list(const QString& outerStyle, int depth)
    {
        QString style = xmlAttribute(m_xml, QLatin1String("style-name"));
        if (style.isEmpty())
            style = outerStyle;
        const bool continues = xmlAttribute(m_xml, QLatin1String("continue-numbering")) == QLatin1String("true")
            || hasXmlAttribute(m_xml, QLatin1String("continue-list"));
        if (depth == 0 && !continues)
            m_counters[style] = Counters {};
        const int level = qMin(depth, kLevels - 1);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("list-item") && m_xml.name() != QLatin1String("list-header")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const bool header = m_xml.name() == QLatin1String("list-header");
            QString prefix;
            if (!header) {
                const WordLevel l = m_styles.lists.value(style, QList<WordLevel>(kLevels)).value(level);
                int start = l.start;
                if (hasXmlAttribute(m_xml, QLatin1String("start-value"))) {
                    m_counters[style].n[level] = 0;
                    start = qBound(0, xmlAttribute(m_xml, QLatin1String("start-value")).toInt(), 10000);
                }
                const int n = m_counters[style].next(level, start);
                prefix = l.style == QStringLiteral("•") ? QStringLiteral("•") : QString(l.text).replace(QLatin1String("%1"), listNumber(n, l.style));
            }
            bool first = true;
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("p") || m_xml.name() == QLatin1String("h")) {
                    paragraph(first ? prefix : QString(), false);
                    first = false;
                } else if (m_xml.name() == QLatin1String("list")) {
                    list(style, depth + 1);
                    first = false;
                } else {
                    block(style, depth, false);
                }
            }
        }
    }

    void paragraph(const QString& prefix, bool outer)
    {
        Paragraph p;
        if (!prefix.isEmpty())
            p.add(prefix + u' ', false);
        const bool emphasis = outer || m_styles.emphasised(xmlAttribute(m_xml, QLatin1String("style-name")));
        inline_(p, emphasis);
        for (const QString& line : p.take().split(u'\n'))
            m_lines.append(line);
    }

    void inline_(Paragraph& p, bool emphasis)
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isEndElement())
                return;
            if (m_xml.isCharacters()) {
                p.add(m_xml.text().toString(), emphasis);
                continue;
            }
            if (!m_xml.isStartElement())
                continue;
            const auto name = m_xml.name();
            if (name == QLatin1String("span") || name == QLatin1String("a")) {
                const QString style = xmlAttribute(m_xml, QLatin1String("style-name"));
                const bool e = m_styles.emphasis.contains(style) || m_styles.parent.contains(style) ? m_styles.emphasised(style) : emphasis;
                inline_(p, e);
            } else if (name == QLatin1String("s")) {
                p.add(QString(qBound(1, xmlAttribute(m_xml, QLatin1String("c")).toInt(), 100), u' '), emphasis);
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("tab")) {
                p.add(QStringLiteral("\t"), emphasis);
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("line-break")) {
                p.add(QStringLiteral("\n"), false);
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("frame") || name == QLatin1String("image")) {
                p.picture();
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("note") || name == QLatin1String("annotation")) {
                m_xml.skipCurrentElement();
            } else {
                inline_(p, emphasis);
            }
        }
    }

    QXmlStreamReader& m_xml;
    const OdfStyles& m_styles;
    QHash<QString, Counters> m_counters;
    QStringList m_lines;
};

} // namespace

QString listNumber(int n, const QString& style)
{
    if (style.isEmpty())
        return {};
    if (style == QLatin1String("a") || style == QLatin1String("A")) {
        QString out;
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
    auto endParagraph = [&] {
        QString text = p.take();
        if (!numId.isEmpty() && numId != QLatin1String("0") && numbering->contains(numId)) {
            const QList<WordLevel>& levels = (*numbering)[numId];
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
            bold = false;
            underline = false;
        } else if (name == QLatin1String("rPr")) {
            inRunProps = true;
        } else if (inRunProps && (name == QLatin1String("b") || name == QLatin1String("bCs"))) {
            if (name == QLatin1String("b"))
                bold = wordOn(xml);
        } else if (inRunProps && name == QLatin1String("u")) {
            const QString v = xmlAttribute(xml, QLatin1String("val"));
            underline = v != QLatin1String("none") && v != QLatin1String("0");
        } else if (name == QLatin1String("numId")) {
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
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return damagedXml(fileName, member, xml);
    return lines.join(u'\n');
}

Result<QString> odtText(const OfficeZip& zip, const QString& fileName)
{
    OdfStyles styles;
    const QString stylesMember = QStringLiteral("styles.xml");
    if (zip.has(stylesMember)) {
        auto bytes = zip.member(stylesMember);
        if (!bytes)
            return bytes.error();
        QXmlStreamReader xml(*bytes);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && (xml.name() == QLatin1String("styles") || xml.name() == QLatin1String("automatic-styles")))
                readOdfStyles(xml, styles);
        }
        if (xml.hasError())
            return damagedXml(fileName, stylesMember, xml);
    }
    const QString member = QStringLiteral("content.xml");
    auto bytes = zip.member(member);
    if (!bytes)
        return bytes.error();
    QXmlStreamReader xml(*bytes);
    QStringList lines;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("automatic-styles"))
            readOdfStyles(xml, styles);
        else if (xml.name() == QLatin1String("text") && xml.namespaceUri().endsWith(QLatin1String(":office:1.0")))
            lines += OdfBody(xml, styles).read();
    }
    if (xml.hasError())
        return damagedXml(fileName, member, xml);
    return lines.join(u'\n');
}

} // namespace lumora::packing::reading
