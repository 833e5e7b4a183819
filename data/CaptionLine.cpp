#include "data/CaptionLine.h"

#include <utility>

namespace lumora {

namespace {

const QString kNameEnd = QStringLiteral(" - ");

// Where the name of a caption ends and where its description starts.
std::pair<qsizetype, qsizetype> nameBounds(const QString& caption)
{
    if (const qsizetype sep = caption.indexOf(kNameEnd); sep >= 0)
        return { sep, sep + kNameEnd.size() };
    const qsizetype dash = caption.indexOf(u'-');
    if (dash < 0)
        return { caption.size(), caption.size() };
    const qsizetype end = dash > 0 && caption.at(dash - 1) == u' ' ? dash - 1 : dash;
    const qsizetype start = dash + 1 < caption.size() && caption.at(dash + 1) == u' ' ? dash + 2 : dash + 1;
    return { end, start };
}

} // namespace

QString captionName(const QString& caption)
{
    return caption.left(nameBounds(caption).first);
}

CaptionLine splitCaptionLine(const QString& line)
{
    CaptionLine c;
    c.code = line.left(kCaptionCodeLength);
    c.separator = line.mid(kCaptionCodeLength, 1);
    c.caption = line.mid(kCaptionCodeLength + 1);
    const auto [nameEnd, descriptionStart] = nameBounds(c.caption);
    c.name = c.caption.left(nameEnd);
    c.description = c.caption.mid(descriptionStart);
    return c;
}

QStringList checkCaptionLine(const QString& line)
{
    QStringList problems;
    const CaptionLine c = splitCaptionLine(line);
    bool codeOk = c.code.size() == kCaptionCodeLength;
    for (const QChar ch : c.code)
        codeOk = codeOk && (ch == u'0' || ch == u'1');
    if (!codeOk)
        problems.append(QStringLiteral("kod na początku wiersza musi mieć 11 znaków „0” lub „1”"));
    if (c.separator.isEmpty()) {
        problems.append(QStringLiteral("po kodzie brakuje znaku odstępu i podpisu"));
        return problems;
    }
    if (!c.caption.contains(kNameEnd)) {
        problems.append(QStringLiteral("podpis musi mieć postać „nazwa - opis” (nazwę od opisu oddziela „-” otoczony spacjami)"));
        return problems;
    }
    if (c.name.trimmed().isEmpty())
        problems.append(QStringLiteral("brak nazwy przed „ - ”"));
    if (c.description.trimmed().isEmpty())
        problems.append(QStringLiteral("brak opisu po „ - ”"));
    return problems;
}

} // namespace lumora
