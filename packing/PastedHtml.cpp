// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard's HTML as the list reader's text. Word writes its list
// numbers as text (in "mso-list:Ignore" spans) and paragraphs; Writer and
// browsers write <ol><li>, whose numbers are counted here; Google's editor
// wraps everything in <b style="font-weight:normal">, so a style's weight
// overrides its tag.
#include "packing/MarkedText.h"
#include "packing/OfficeText.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>

namespace lumora::packing::reading {

namespace {

// Turns HTML into lines of marked text in one pass, without building a tree. htmlText keeps the
// open elements on a stack, whose top says whether text is emphasised, and passes text and breaks
// to Lines, which settles spaces, marks and line ends. A new element starts as a copy of its
// parent; its tag and then its style change it. List counters live in the list's own stack entry,
// where each item finds the nearest one.
struct Element {
    QString tag;
    bool bold = false;
    bool underline = false;
    bool ordered = false; // an <ol>
    QString numbering;    // its type: "1", "a", "A", "i", "I"
    // The number last given out, so it starts one below the first item's.
    int counter = 0;
};

// Holds spaces and emphasis marks back until a visible character needs them: "  a   b " comes out
// as "a b".
class Lines {
public:
    void text(const QString& t, bool emphasis)
    {
        for (const QChar c : t) {
            const bool space = c.isSpace() || c == QChar(0xA0);
            if (space) {
                m_space = !m_out.isEmpty() && !m_lineStart;
                continue;
            }
            if (m_space) {
                // The space goes out before any change of emphasis, so the one before a bold word
                // lies outside its marks and the one after it inside.
                m_out += u' ';
                m_space = false;
            }
            if (emphasis != m_on) {
                m_out += QChar(emphasis ? EmphasisOn : EmphasisOff);
                m_on = emphasis;
            }
            m_out += c;
            m_lineStart = false;
            m_afterLabel = false;
        }
    }
    // A list item's number: the paragraph inside the item goes on its line.
    void label(const QString& t)
    {
        text(t, false);
        m_space = true;
        // Whitespace leaves this set and a visible character clears it. Until then lineBreak()
        // does nothing, so "<li><p>x" gives "1. x" on one line.
        m_afterLabel = true;
    }
    // Closes the emphasis first, so no run spans a line end, a tab or a picture; the next
    // emphasised character opens a new one. A pending space is dropped.
    void raw(QChar c)
    {
        if (m_on) {
            m_out += QChar(EmphasisOff);
            m_on = false;
        }
        m_out += c;
        m_space = false;
        m_lineStart = c == u'\n';
        m_afterLabel = false;
    }
    // Does nothing at the start of a line, so nested or adjoining blocks, as in "</p></div><p>",
    // make one break and no empty lines.
    void lineBreak()
    {
        if (!m_lineStart && !m_afterLabel)
            raw(u'\n');
    }
    // Separates cells: the first in a row stands at the line's start and gets no tab, so cells a
    // and b give "a", a tab, "b".
    void tab()
    {
        if (!m_lineStart)
            raw(u'\t');
    }
    QString take()
    {
        if (m_on)
            m_out += QChar(EmphasisOff);
        return m_out;
    }

private:
    QString m_out;
    bool m_on = false;
    bool m_space = false;
    bool m_lineStart = true;
    bool m_afterLabel = false;
};

// Tags that begin and end a line. Table cells are left out because tabs separate them.
bool isBlock(const QString& tag)
{
    static const QStringList blocks = { "p", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "table", "ul", "ol",
        "blockquote", "dt", "dd", "section", "article", "pre", "tbody", "thead", "dl", "header", "footer" };
    return blocks.contains(tag);
}

// Elements without an end tag. On the stack they would stay open, and their style would reach the
// text after them.
bool isVoid(const QString& tag)
{
    static const QStringList voids = { "br", "img", "hr", "meta", "link", "input", "wbr", "col", "area", "base", "source" };
    return voids.contains(tag);
}

// Takes the name without "&" and ";". "#243" and "#xF3" both give "ó"; an unknown name is returned
// with both signs put back, so it stays as written.
QString decodeEntity(const QString& name)
{
    static const QHash<QString, QString> named = {
        { "nbsp", " " }, { "amp", "&" }, { "lt", "<" }, { "gt", ">" }, { "quot", "\"" }, { "apos", "'" },
        { "oacute", "ó" }, { "Oacute", "Ó" }, { "ndash", "–" }, { "mdash", "—" }, { "hellip", "…" }, { "bdquo", "„" },
        { "rdquo", "”" }, { "ldquo", "“" }, { "laquo", "«" }, { "raquo", "»" }, { "rsquo", "’" }, { "lsquo", "‘" },
        { "shy", "" }, { "middot", "·" }, { "bull", "•" }, { "deg", "°" }, { "times", "×" },
    };
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok);
        // Zero, surrogates and values past Unicode's last code point are no characters and yield
        // nothing.
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return QString();
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    return named.value(name, QStringLiteral("&") + name + u';');
}

// What a tag's style says of weight and underline.
void applyStyle(const QString& style, Element& e)
{
    // The property must follow a start, a semicolon or a space, so Word's "mso-bidi-font-weight"
    // is not taken for it.
    static const QRegularExpression weight(QStringLiteral("(?:^|[;\\s])font-weight\\s*:\\s*([a-z0-9]+)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression decoration(QStringLiteral("(?:^|[;\\s])text-decoration(?:-line)?\\s*:\\s*([^;\"']+)"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (const auto m = weight.match(style); m.hasMatch()) {
        const QString w = m.captured(1).toLower();
        // toInt() gives 0 for a word, so "normal" clears a bold that came from the tag or the
        // parent; "400" clears it too, while "700" sets it.
        e.bold = w == QLatin1String("bold") || w == QLatin1String("bolder") || w.toInt() >= 600;
    }
    if (const auto m = decoration.match(style); m.hasMatch())
        e.underline = m.captured(1).contains(QLatin1String("underline"), Qt::CaseInsensitive);
}

// Returns the value as written, with entities undecoded, and an empty string when the attribute is
// missing. The name goes into the pattern unescaped, so it must hold no regex signs.
QString attributeOf(const QString& attributes, const QString& name)
{
    const QRegularExpression re(QStringLiteral("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(attributes);
    if (!m.hasMatch())
        return {};
    for (int k = 1; k <= 3; ++k)
        if (m.capturedStart(k) >= 0)
            return m.captured(k);
    return {};
}

} // namespace

QString emphasised(const QString& text)
{
    return QChar(EmphasisOn) + text + QChar(EmphasisOff);
}

QString withoutMarks(const QString& text)
{
    QString out = text;
    out.remove(QChar(EmphasisOn));
    out.remove(QChar(EmphasisOff));
    out.remove(QChar(PictureMark));
    return out;
}

// A search for the opening mark is enough, as emphasis is opened before it is closed.
bool hasMarks(const QString& text)
{
    return text.contains(QChar(EmphasisOn)) || text.contains(QChar(PictureMark));
}

QString htmlText(const QString& html)
{
    Lines out;
    // The plain base element. The loops below stop above index 0, so it stays and last() is valid.
    QList<Element> stack { Element {} };
    const qsizetype n = html.size();
    qsizetype i = 0;
    auto current = [&] { return stack.last().bold || stack.last().underline; };
    while (i < n) {
        const QChar c = html[i];
        if (c == u'&') {
            const qsizetype end = html.indexOf(u';', i);
            // An entity's semicolon must come within ten characters. In "Q&A and more;" it is the
            // eleventh, so the "&" is kept as text.
            if (end > i && end - i <= 10) {
                out.text(decodeEntity(html.mid(i + 1, end - i - 1)), current());
                i = end + 1;
            } else {
                out.text(QStringLiteral("&"), current());
                ++i;
            }
            continue;
        }
        if (c != u'<') {
            qsizetype end = i;
            while (end < n && html[end] != u'<' && html[end] != u'&')
                ++end;
            out.text(html.mid(i, end - i), current());
            i = end;
            continue;
        }
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            // A comment without an end takes the rest of the input with it.
            i = end < 0 ? n : end + 3;
            continue;
        }
        qsizetype end = i + 1;
        QChar quote;
        // A ">" inside a quoted attribute value does not end the tag; nor does the other kind of
        // quote end the value, as in title="it's".
        while (end < n && (html[end] != u'>' || !quote.isNull())) {
            if (html[end] == u'"' || html[end] == u'\'')
                quote = quote.isNull() ? html[end] : (quote == html[end] ? QChar() : quote);
            ++end;
        }
        const QString tag = html.mid(i + 1, end - i - 1);
        i = end < n ? end + 1 : n;
        // Skips the tag alone: Word puts list numbers between "<![if !supportLists]>" and
        // "<![endif]>", and that text must stay.
        if (tag.startsWith(u'!') || tag.startsWith(u'?'))
            continue;
        const bool closing = tag.startsWith(u'/');
        qsizetype nameEnd = closing ? 1 : 0;
        // The colon keeps Word's prefixed names, such as "o:p", whole.
        while (nameEnd < tag.size() && (tag[nameEnd].isLetterOrNumber() || tag[nameEnd] == u':'))
            ++nameEnd;
        const QString name = tag.mid(closing ? 1 : 0, nameEnd - (closing ? 1 : 0)).toLower();
        if (name.isEmpty())
            continue;
        if (closing) {
            // Closes the nearest open element of this name together with any left open inside it:
            // "</b>" after "<b><i>" drops both. Without a match the stack stays as it is.
            for (qsizetype k = stack.size() - 1; k > 0; --k)
                if (stack[k].tag == name) {
                    stack.resize(k);
                    break;
                }
            if (isBlock(name))
                out.lineBreak();
            continue;
        }
        if (name == QLatin1String("script") || name == QLatin1String("style") || name == QLatin1String("head")
            || name == QLatin1String("title")) {
            // Skips the content and stops at the end tag, which the branch above then reads; the
            // element was not pushed, so nothing is popped.
            const qsizetype close = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            i = close < 0 ? n : close;
            continue;
        }
        const QString attributes = tag.mid(nameEnd);
        if (name == QLatin1String("br")) {
            // Written directly, not through lineBreak(), so two in a row leave an empty line.
            out.raw(u'\n');
            continue;
        }
        if (name == QLatin1String("img")) {
            out.raw(QChar(PictureMark));
            continue;
        }
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            out.tab();
        } else if (isBlock(name)) {
            out.lineBreak();
        }
        if (isVoid(name) || tag.endsWith(u'/'))
            continue;
        // The copy is how bold and underline reach nested elements. ordered is reset, so that only
        // a list itself counts items.
        Element e = stack.last();
        e.tag = name;
        e.ordered = false;
        if (name == QLatin1String("b") || name == QLatin1String("strong"))
            e.bold = true;
        else if (name == QLatin1String("u") || name == QLatin1String("ins"))
            e.underline = true;
        if (name == QLatin1String("ol") || name == QLatin1String("ul")) {
            int depth = 0;
            // Counts the lists of either kind already open. Without a type attribute, an outer
            // list is numbered "1." and one inside it "a)".
            for (const Element& s : std::as_const(stack))
                depth += s.tag == QLatin1String("ol") || s.tag == QLatin1String("ul");
            e.ordered = name == QLatin1String("ol");
            e.numbering = attributeOf(attributes, QStringLiteral("type"));
            if (e.numbering.isEmpty())
                e.numbering = depth == 0 ? QStringLiteral("1") : QStringLiteral("a");
            // A missing or unreadable start becomes 0, is raised to 1 and stored as 0; start="5"
            // is stored as 4, so the first item gets 5.
            e.counter = qBound(1, attributeOf(attributes, QStringLiteral("start")).toInt(), 10000) - 1;
        }
        // Has to come after the tag's own bold and underline to override them.
        if (const QString style = attributeOf(attributes, QStringLiteral("style")); !style.isEmpty())
            applyStyle(style, e);
        if (name == QLatin1String("li")) {
            // Finds the innermost list even when earlier items were left unclosed; an item outside
            // any list gets no label.
            for (qsizetype k = stack.size() - 1; k > 0; --k) {
                if (stack[k].tag != QLatin1String("ol") && stack[k].tag != QLatin1String("ul"))
                    continue;
                if (stack[k].ordered) {
                    // Raises the counter in the list's entry itself, so the next item goes on from
                    // it.
                    const int number = ++stack[k].counter;
                    const QString type = stack[k].numbering;
                    const bool digits = type == QLatin1String("1");
                    out.label(listNumber(number, type) + (digits ? QStringLiteral(".") : QStringLiteral(")")));
                } else {
                    out.label(QStringLiteral("•"));
                }
                break;
            }
        }
        stack.append(e);
        // Removes the outermost element above the base; those inside it already carry their own
        // copy of its emphasis.
        if (stack.size() > 256)
            stack.remove(1); // a page nested this deep has lost its ends
    }
    return out.take();
}

} // namespace lumora::packing::reading
