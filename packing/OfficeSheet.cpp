// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/OfficeSheet.h"

#include "packing/OfficeXml.h"

#include <QSet>
#include <QXmlStreamReader>

namespace lumora::packing::reading {

namespace {

// Rows that repeat one content (LibreOffice's way of writing a filled-down
// range) are taken at most this many times.
constexpr int kRepeatedRows = 1000;

// "B9" -> 1 (columns from 0); -1 without letters.
int columnOf(const QString& ref)
{
    int col = 0;
    int letters = 0;
    for (const QChar c : ref) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        // Letters are digits from 1 to 26: "AB12" gives 1 * 26 + 2 = 28, so column 27 counted from
        // 0.
        col = col * 26 + (u - u'A' + 1);
        // Three letters cover Excel's last column, XFD; the limit also keeps `col` from
        // overflowing.
        if (++letters > 3)
            return -1;
    }
    return letters ? col - 1 : -1;
}

// Sets one cell, first padding the row with empty cells up to it, so that a cell's index is its
// column even when the file leaves out the ones before. Columns outside the limit are ignored, and
// a second text for the same column replaces the first.
void putCell(SheetRow& row, int column, const QString& text)
{
    if (column < 0 || column >= SheetColumnLimit)
        return;
    while (row.cells.size() <= column)
        row.cells.append(QString());
    row.cells[column] = text;
}

// True for a row without cells or with nothing but white space. The picture flag is not looked at,
// so a row that holds just a picture counts as empty and both readers leave it out.
bool isEmpty(const SheetRow& row)
{
    for (const QString& c : row.cells)
        if (!c.trimmed().isEmpty())
            return false;
    return true;
}

// The text of the element the reader stands on, up to its end: the <t>
// pieces of Excel's rich text, leaving out the phonetic guides (<rPh>).
QString excelText(QXmlStreamReader& xml)
{
    QString text;
    // The element the reader already stands on counts as 1, so the loop stops exactly on its end
    // and the caller can read on from there.
    int depth = 1;
    // Counted rather than a flag, so text stays out until the outermost guide has closed.
    int skip = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                ++skip;
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                --skip;
        } else if (xml.isCharacters() && !skip) {
            text += xml.text();
        }
    }
    return text;
}

// The workbook's table of texts, which cells refer to by index from 0.
Result<QStringList> sharedStrings(const OfficeZip& zip, const QString& fileName)
{
    const QString member = QStringLiteral("xl/sharedStrings.xml");
    // A workbook without this member is valid and gives an empty list.
    QStringList strings;
    if (!zip.has(member))
        return strings;
    auto bytes = zip.member(member);
    if (!bytes)
        return bytes.error();
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        // An entry without text is appended too: dropping it would shift the index of those after
        // it.
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings.append(excelText(xml));
    }
    if (xml.hasError())
        return damagedXml(fileName, member, xml);
    return strings;
}

// The member of the workbook's first sheet.
Result<QString> firstSheet(const OfficeZip& zip, const QString& fileName)
{
    // Used when the workbook or its relationships are absent, or when no relationship has the
    // sheet's id.
    const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
    const QString workbook = QStringLiteral("xl/workbook.xml");
    const QString rels = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (!zip.has(workbook) || !zip.has(rels))
        return fallback;
    auto wb = zip.member(workbook);
    if (!wb)
        return wb.error();
    QString id;
    QXmlStreamReader xml(*wb);
    // Stops at the first sheet element; its id is then looked up among the relationships, as the
    // workbook itself does not name the member.
    while (!xml.atEnd() && id.isEmpty()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
            id = xmlAttribute(xml, QLatin1String("id"));
    }
    if (xml.hasError())
        return damagedXml(fileName, workbook, xml);
    auto relBytes = zip.member(rels);
    if (!relBytes)
        return relBytes.error();
    QXmlStreamReader r(*relBytes);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship") && xmlAttribute(r, QLatin1String("Id")) == id) {
            QString target = xmlAttribute(r, QLatin1String("Target"));
            // A leading slash counts from the root of the zip, whose member names have none; other
            // targets are relative to the workbook's folder, so "worksheets/sheet2.xml" becomes
            // "xl/worksheets/sheet2.xml".
            if (target.startsWith(u'/'))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    if (r.hasError())
        return damagedXml(fileName, rels, r);
    return fallback;
}

// The text of an OpenDocument paragraph: its spans and links, "text:s"
// spaces, tabs and line breaks.
QString odfParagraph(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("s")) {
                // Without a count the element means one space: the missing attribute converts to 0
                // and is raised to 1.
                const int n = qBound(1, xmlAttribute(xml, QLatin1String("c")).toInt(), 100);
                text += QString(n, u' ');
            } else if (xml.name() == QLatin1String("tab")) {
                text += u'\t';
            } else if (xml.name() == QLatin1String("line-break")) {
                text += u'\n';
            } else if (xml.name() == QLatin1String("note") || xml.name() == QLatin1String("annotation")) {
                xml.skipCurrentElement();
                // The skip has consumed the end element, so the step down that it would have
                // caused is made here.
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters()) {
            text += xml.text();
        }
    }
    return text;
}

// The text of a table cell: its paragraphs, one a line; `picture` when a
// picture is anchored in it.
QString odfCell(QXmlStreamReader& xml, bool* picture)
{
    QStringList paragraphs;
    // Comments and other children are skipped with their text, so a note attached to a cell does
    // not become part of its content.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("h")) {
            paragraphs.append(odfParagraph(xml));
        } else {
            if (xml.name() == QLatin1String("frame"))
                *picture = true;
            xml.skipCurrentElement();
        }
    }
    return paragraphs.join(u'\n');
}

// The member a relationship's target names, relative to the part's folder.
QString resolve(const QString& folder, const QString& target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts = folder.split(u'/', Qt::SkipEmptyParts);
    for (const QString& p : target.split(u'/', Qt::SkipEmptyParts)) {
        // "xl/worksheets" with "../drawings/drawing1.xml" gives "xl/drawings/drawing1.xml". A ".."
        // beyond the root is ignored.
        if (p == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (p != QLatin1String(".")) {
            parts.append(p);
        }
    }
    return parts.join(u'/');
}

// The rows (from 1) where the sheet's drawing anchors a picture.
QSet<int> pictureRows(const OfficeZip& zip, const QString& sheet)
{
    // Failures below give fewer rows, not an error: the sheet's text can be read without knowing
    // about its pictures.
    QSet<int> rows;
    const qsizetype slash = sheet.lastIndexOf(u'/');
    const QString folder = sheet.left(slash);
    // "xl/worksheets/sheet1.xml" has its relationships in "xl/worksheets/_rels/sheet1.xml.rels".
    const QString rels = folder + QStringLiteral("/_rels/") + sheet.mid(slash + 1) + QStringLiteral(".rels");
    if (!zip.has(rels))
        return rows;
    auto relBytes = zip.member(rels);
    if (!relBytes)
        return rows;
    QStringList drawings;
    QXmlStreamReader r(*relBytes);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship")
            && xmlAttribute(r, QLatin1String("Type")).endsWith(QLatin1String("/drawing")))
            drawings.append(resolve(folder, xmlAttribute(r, QLatin1String("Target"))));
    }
    for (const QString& drawing : std::as_const(drawings)) {
        auto bytes = zip.member(drawing);
        if (!bytes)
            continue;
        QXmlStreamReader xml(*bytes);
        int from = -1;
        // An anchor's end position has a row element too; the flag makes sure that just the
        // starting row is taken.
        bool inFrom = false;
        while (!xml.atEnd()) {
            xml.readNext();
            const auto name = xml.name();
            if (xml.isStartElement()) {
                if (name == QLatin1String("twoCellAnchor") || name == QLatin1String("oneCellAnchor"))
                    from = -1;
                else if (name == QLatin1String("from"))
                    inFrom = true;
                else if (inFrom && name == QLatin1String("row"))
                    from = xml.readElementText().trimmed().toInt();
                else if (name == QLatin1String("pic") && from >= 0)
                    rows.insert(from + 1);
            } else if (xml.isEndElement() && name == QLatin1String("from")) {
                inFrom = false;
            }
        }
    }
    return rows;
}

} // namespace

// Reads the first sheet in one pass. Shared strings, the sheet's member and the picture rows are
// fetched beforehand, since cells hold indexes into the first and the pictures are in a separate
// member. Rows without text are left out, so callers must go by `number`, not by the position in
// the list.
Result<QList<SheetRow>> xlsxRows(const OfficeZip& zip, const QString& fileName)
{
    auto strings = sharedStrings(zip, fileName);
    if (!strings)
        return strings.error();
    auto member = firstSheet(zip, fileName);
    if (!member)
        return member.error();
    auto bytes = zip.member(*member);
    if (!bytes)
        return bytes.error();
    const QSet<int> pictures = pictureRows(zip, *member);
    QList<SheetRow> rows;
    QXmlStreamReader xml(*bytes);
    SheetRow row;
    int nextRow = 1;
    int nextColumn = 0;
    bool inRow = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("row")) {
            const int r = xmlAttribute(xml, QLatin1String("r")).toInt();
            // The row number is optional in the file: a row without one follows the last, so after
            // row 5 it is row 6.
            row = SheetRow { r > 0 ? r : nextRow, {}, {}, false };
            nextRow = row.number + 1;
            nextColumn = 0;
            inRow = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            // Must come before the row is appended, as the list takes the row as it is at that
            // moment.
            row.picture = pictures.contains(row.number);
            if (!isEmpty(row))
                rows.append(row);
            inRow = false;
        } else if (inRow && xml.isStartElement() && xml.name() == QLatin1String("c")) {
            int column = columnOf(xmlAttribute(xml, QLatin1String("r")));
            // A cell without a usable reference stands right after the one before it.
            if (column < 0)
                column = nextColumn;
            nextColumn = column + 1;
            const QString type = xmlAttribute(xml, QLatin1String("t"));
            QString value;
            QString inline_;
            // Reads to the end of the cell. A formula is skipped; the result stored beside it in
            // "v" is what counts.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("v"))
                    value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                else if (xml.name() == QLatin1String("is"))
                    inline_ = excelText(xml);
                else
                    xml.skipCurrentElement();
            }
            QString text;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.trimmed().toInt(&ok);
                // An index past the table gives an empty text, as does one that is not a number.
                text = ok ? strings->value(index) : QString();
            } else if (type == QLatin1String("inlineStr")) {
                text = inline_;
            } else if (type == QLatin1String("b")) {
                // Booleans are stored as 1 or 0 and come out as the Polish words for true and
                // false.
                text = value.trimmed() == QLatin1String("1") ? QStringLiteral("PRAWDA") : QStringLiteral("FAŁSZ");
            } else {
                // Numbers come as stored, without the cell's display format.
                text = value;
            }
            putCell(row, column, text);
        }
    }
    if (xml.hasError())
        return damagedXml(fileName, *member, xml);
    return rows;
}

// Reads the first table in one pass and, like xlsxRows, leaves out rows without text while keeping
// the numbers of the rest. Repeated cells and rows are written out as separate ones.
Result<QList<SheetRow>> odsRows(const OfficeZip& zip, const QString& fileName)
{
    const QString member = QStringLiteral("content.xml");
    auto bytes = zip.member(member);
    if (!bytes)
        return bytes.error();
    QList<SheetRow> rows;
    QXmlStreamReader xml(*bytes);
    // Ends the reading when the first table closes, and not at a table nested inside it.
    int tableDepth = 0;
    int nextRow = 1;
    bool done = false;
    while (!xml.atEnd() && !done) {
        xml.readNext();
        if (!xml.isStartElement() && !xml.isEndElement())
            continue;
        const bool isTable = xml.name() == QLatin1String("table") && xml.namespaceUri().endsWith(QLatin1String(":table:1.0"));
        if (isTable) {
            if (xml.isStartElement())
                ++tableDepth;
            else if (--tableDepth == 0)
                done = true; // the first sheet only
            continue;
        }
        // Rows may also lie inside header or group elements; those wrappers are simply passed
        // through, as only the table depth is checked.
        if (tableDepth != 1 || !xml.isStartElement() || xml.name() != QLatin1String("table-row"))
            continue;
        const int repeat = qMax(1, xmlAttribute(xml, QLatin1String("number-rows-repeated")).toInt());
        SheetRow row { nextRow, {}, {}, false };
        int column = 0;
        while (xml.readNextStartElement()) {
            // Covered cells, hidden under a merged one, still take up their column; leaving them
            // out would shift the cells to their right.
            if (xml.name() != QLatin1String("table-cell") && xml.name() != QLatin1String("covered-table-cell")) {
                xml.skipCurrentElement();
                continue;
            }
            // Bounded, since a sheet may end its rows with one empty cell repeated thousands of
            // times.
            const int span = qBound(1, xmlAttribute(xml, QLatin1String("number-columns-repeated")).toInt(), SheetColumnLimit);
            bool picture = false;
            QString text = odfCell(xml, &picture);
            row.picture = row.picture || picture;
            for (int k = 0; k < span && column < SheetColumnLimit; ++k)
                putCell(row, column++, text);
            if (column >= SheetColumnLimit)
                column = SheetColumnLimit;
        }
        // Done before the empty row is dropped, and with the full count: a gap of 20 empty rows
        // from row 4 makes the next row 24.
        nextRow += repeat;
        if (isEmpty(row))
            continue;
        // Copies get consecutive numbers. A row 4 repeated 1500 times yields rows 4 to 1003, and
        // the next one read is still 1504.
        for (int k = 0; k < qMin(repeat, kRepeatedRows); ++k) {
            rows.append(row);
            ++row.number;
        }
    }
    if (xml.hasError())
        return damagedXml(fileName, member, xml);
    return rows;
}

} // namespace lumora::packing::reading
