// SPDX-License-Identifier: GPL-3.0-or-later
// LibreOffice Writer's .odt: content.xml with its list styles and text
// styles (and those of styles.xml).
#include "packing/OfficeText.h"

#include "packing/DocumentParts.h"
#include "packing/OfficeXml.h"

#include <QHash>
#include <QXmlStreamReader>

namespace lumora::packing::reading {

namespace {

// Turns an OpenDocument text into plain lines, with list labels written out and bold or underlined
// stretches handed on as emphasis. odtText fills one set of styles from styles.xml, then from the
// automatic styles of content.xml, and the body reading keeps a reference to that set. The body is
// read by recursive descent over one shared stream reader: block chooses by element, list works
// out labels, paragraph and inline_ gather the text. Whichever of them is called must leave the
// reader on the end of its own element, or the caller loses its place.
struct OdfStyles {
    QHash<QString, bool> emphasis; // text and paragraph styles
    QHash<QString, QString> parent;
    QHash<QString, QList<ListLevel>> lists;

    // Takes the first answer on the way from a style up through its parents, so a child set to
    // normal weight overrides a bold parent. An unknown or empty name gives false.
    bool emphasised(QString name) const
    {
        // The limit ends the walk when styles name each other as parents in a circle.
        for (int guard = 0; guard < 16 && !name.isEmpty(); ++guard) {
            if (auto it = emphasis.constFind(name); it != emphasis.cend())
                return *it;
            name = parent.value(name);
        }
        return false;
    }
};

// Expects the reader on the start of a styles element and reads to its end. Properties are
// children without a name of their own, so `style` and `list` remember which definition they
// belong to.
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
            // A style silent on both gets no entry, which lets emphasised() go on to its parent.
            if (!weight.isEmpty() || !underline.isEmpty()) {
                // A word such as "normal" converts to 0, so "700" counts as bold while "400" and
                // "normal" do not.
                const bool bold = weight == QLatin1String("bold") || weight.toInt() >= 600;
                const bool under = !underline.isEmpty() && underline != QLatin1String("none");
                styles.emphasis[style] = bold || under;
            }
        } else if (name == QLatin1String("list-style")) {
            list = xmlAttribute(xml, QLatin1String("name"));
            // The levels are created up front, so they can be filled by index even if the file
            // defines just a few.
            styles.lists[list] = QList<ListLevel>(kLevels);
            // Text properties inside a list style format its labels; without this they would be
            // put down to the text style read before it.
            style.clear();
        } else if ((name == QLatin1String("list-level-style-number") || name == QLatin1String("list-level-style-bullet"))
                   && !list.isEmpty()) {
            // The file counts levels from 1, the list here from 0.
            const int level = xmlAttribute(xml, QLatin1String("level")).toInt() - 1;
            if (level < 0 || level >= kLevels)
                continue;
            ListLevel& l = styles.lists[list][level];
            if (name == QLatin1String("list-level-style-bullet")) {
                l.style = QStringLiteral("•");
                l.text = QStringLiteral("%1");
            } else {
                l.style = xmlAttribute(xml, QLatin1String("num-format"));
                // "%1" holds the number's place: prefix "(" and suffix ")" give "(%1)", which
                // becomes "(3)" for the third item.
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
        // Ends when the end of office:text is reached, or on a read error, which odtText checks
        // for afterwards.
        while (m_xml.readNextStartElement())
            block(QString(), 0, false);
        return m_lines;
    }

private:
    // Elements nested deeper than this are skipped: no document is, and the
    // reading of each level is a call.
    static constexpr int kNesting = 200;

    // While it lives, one level deeper; `tooDeep` says to skip the element.
    struct Level {
        explicit Level(int& n) : nesting(n) { ++nesting; }
        ~Level() { --nesting; }
        bool tooDeep() const { return nesting > kNesting; }
        int& nesting;
    };

    // An element of the body: a paragraph, a list, a table, a section.
    void block(const QString& listStyle, int depth, bool emphasis)
    {
        const Level level(m_nesting);
        if (level.tooDeep()) {
            m_xml.skipCurrentElement();
            return;
        }
        const auto name = m_xml.name();
        if (name == QLatin1String("p") || name == QLatin1String("h")) {
            paragraph(QString(), emphasis);
        } else if (name == QLatin1String("list")) {
            list(listStyle, depth);
        } else if (name == QLatin1String("tracked-changes") || name == QLatin1String("sequence-decls")
                   || name == QLatin1String("variable-decls")) {
            // Tracked changes keep deleted paragraphs, which would otherwise come out as text.
            m_xml.skipCurrentElement();
        } else {
            // Tables, sections and the like hold paragraphs.
            while (m_xml.readNextStartElement())
                block(listStyle, depth, emphasis);
        }
    }

    // Reads one list and calls itself for lists inside items, with `depth` from 0 choosing the
    // level. An inner list without a style name uses the outer one's.
    void list(const QString& outerStyle, int depth)
    {
        const Level nesting(m_nesting);
        if (nesting.tooDeep()) {
            m_xml.skipCurrentElement();
            return;
        }
        QString style = xmlAttribute(m_xml, QLatin1String("style-name"));
        if (style.isEmpty())
            style = outerStyle;
        const bool continues = xmlAttribute(m_xml, QLatin1String("continue-numbering")) == QLatin1String("true")
            || hasXmlAttribute(m_xml, QLatin1String("continue-list"));
        // Counts are kept by style name, so a new outermost list of the same style would otherwise
        // go on from the last one. Inner lists are left alone here.
        if (depth == 0 && !continues)
            m_counters[style] = Counters {};
        // Lists deeper than the levels kept share the last level.
        const int level = qMin(depth, kLevels - 1);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("list-item") && m_xml.name() != QLatin1String("list-header")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const bool header = m_xml.name() == QLatin1String("list-header");
            QString prefix;
            // A list header gets no label and does not advance the count.
            if (!header) {
                // A style that was not defined falls back to default levels instead of failing.
                const ListLevel l = m_styles.lists.value(style, QList<ListLevel>(kLevels)).value(level);
                int start = l.start;
                if (hasXmlAttribute(m_xml, QLatin1String("start-value"))) {
                    m_counters[style].n[level] = 0;
                    start = qBound(0, xmlAttribute(m_xml, QLatin1String("start-value")).toInt(), 10000);
                }
                const int n = m_counters[style].next(level, start);
                // With text "%1)", style "a" and n = 2 the prefix is "b)".
                prefix = l.style == QStringLiteral("•") ? QStringLiteral("•") : QString(l.text).replace(QLatin1String("%1"), listNumber(n, l.style));
            }
            bool first = true;
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("p") || m_xml.name() == QLatin1String("h")) {
                    // The label goes to the item's first paragraph; further ones are continuation
                    // lines without it.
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

    // Appends one paragraph to m_lines, as several lines if it holds line breaks. The label is
    // added first and without emphasis, so a bold answer does not make its letter bold.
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

    // Collects the text up to the end of the current element. Children are consumed whole, by
    // recursion or by skipping, so the first end element seen here is the element's own.
    void inline_(Paragraph& p, bool emphasis)
    {
        const Level level(m_nesting);
        if (level.tooDeep()) {
            m_xml.skipCurrentElement();
            return;
        }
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
                // A style known from the file decides for itself; one with neither an entry nor a
                // parent leaves the surrounding emphasis in force.
                const bool e = m_styles.emphasis.contains(style) || m_styles.parent.contains(style) ? m_styles.emphasised(style) : emphasis;
                inline_(p, e);
            } else if (name == QLatin1String("s")) {
                // A missing count converts to 0 and is raised to 1 space; the upper bound keeps a
                // huge count from filling memory.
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
                // The text of footnotes and comments would otherwise land in the middle of the
                // sentence.
                m_xml.skipCurrentElement();
            } else {
                inline_(p, emphasis);
            }
        }
    }

    QXmlStreamReader& m_xml;
    const OdfStyles& m_styles;
    // By list style name.
    QHash<QString, Counters> m_counters;
    QStringList m_lines;
    // Shared by block, list and inline_ through Level, so a list reached from block counts twice.
    int m_nesting = 0;
};

} // namespace

// Gives the document's lines joined by line feeds, or the error of the member that could not be
// read. styles.xml may be absent, content.xml may not.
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
        // The automatic styles stand before the body in content.xml, so they are known by the time
        // the text is reached.
        if (xml.name() == QLatin1String("automatic-styles"))
            readOdfStyles(xml, styles);
        else if (xml.name() == QLatin1String("text") && xml.namespaceUri().endsWith(QLatin1String(":office:1.0")))
            lines += OdfBody(xml, styles).read();
    }
    // Lines gathered before the damage are dropped rather than returned as a whole document.
    if (xml.hasError())
        return damagedXml(fileName, member, xml);
    return lines.join(u'\n');
}


} // namespace lumora::packing::reading
