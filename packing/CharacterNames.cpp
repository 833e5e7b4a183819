// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/CharacterNames.h"

#include "data/Cp1250.h"

#include <QHash>
#include <QTextBoundaryFinder>

namespace lumora::packing {

namespace {

// Explains to a teacher, in Polish, which characters of a text can't stay and what to do about
// them. Texts are cut into graphemes, so that a character built from several code points is
// reported as one. invisibleCharacter() reports the first control or format character;
// unsavableCharacters() skips those and reports the visible ones Windows-1250 can't encode. Both
// take the wording from characterInWords() and the position from place(), while characterInstead()
// supplies a replacement where there is one. The tables are built on first use and only read
// afterwards.
struct Named {
    const char* name;
    // UTF-8 text to type in its place. An empty string means there is no replacement, and the
    // message then says to delete the character.
    const char* instead;
};

// Characters that come with text pasted from the web or typed by a
// phone's keyboard, with what Windows-1250 has for them.
const QHash<char32_t, Named>& symbols()
{
    static const QHash<char32_t, Named> table {
        { U'→', { "strzałka „→”", "->" } }, { U'←', { "strzałka „←”", "<-" } },
        { U'↑', { "strzałka „↑”", "" } }, { U'↓', { "strzałka „↓”", "" } },
        { U'↔', { "strzałka „↔”", "<->" } }, { U'⇒', { "strzałka „⇒”", "=>" } },
        { U'−', { "znak minus „−”", "-" } }, { U'‐', { "dywiz „‐”", "-" } }, { U'‑', { "dywiz „‑”", "-" } },
        { U'‒', { "kreska „‒”", "–" } }, { U'―', { "kreska „―”", "—" } },
        { U'≈', { "znak „≈” (około)", "ok." } }, { U'≤', { "znak „≤”", "<=" } }, { U'≥', { "znak „≥”", ">=" } },
        { U'≠', { "znak „≠”", "<>" } }, { U'∞', { "znak nieskończoności „∞”", "nieskończenie" } },
        { U'½', { "ułamek „½”", "1/2" } }, { U'¼', { "ułamek „¼”", "1/4" } }, { U'¾', { "ułamek „¾”", "3/4" } },
        { U'⅓', { "ułamek „⅓”", "1/3" } }, { U'²', { "indeks górny „²”", "2" } }, { U'³', { "indeks górny „³”", "3" } },
        { U'¹', { "indeks górny „¹”", "1" } }, { U'′', { "znak „′” (minuty, stopy)", "'" } },
        { U'″', { "znak „″” (sekundy, cale)", "\"" } }, { U'‚', { "przecinek dolny „‚”", "," } },
        { U'‹', { "cudzysłów „‹”", "<" } }, { U'›', { "cudzysłów „›”", ">" } }, { U'№', { "znak „№”", "nr" } },
        { U'℃', { "znak „℃”", "°C" } }, { U'·', { "kropka środkowa „·”", "" } }, { U'✓', { "ptaszek „✓”", "" } },
        { U'✔', { "ptaszek „✔”", "" } }, { U'★', { "gwiazdka „★”", "*" } }, { U'☆', { "gwiazdka „☆”", "*" } },
        { U'\u2009', { "wąska spacja", " " } }, { U'\u202F', { "wąska twarda spacja", " " } },
        { U'\u2002', { "szeroka spacja", " " } }, { U'\u2003', { "szeroka spacja", " " } },
        { U'\u2007', { "spacja cyfrowa", " " } }, { U'\u3000', { "szeroka spacja", " " } },
    };
    return table;
}

// The emoji a teacher is likely to paste into a set about nature.
const QHash<char32_t, const char*>& emoji()
{
    // Keyed by the first code point of a grapheme, so "❤" followed by a variation selector still
    // finds "serce". An emoji absent from here is still reported, only without a name.
    static const QHash<char32_t, const char*> table {
        { U'🦊', "lis" }, { U'🐻', "niedźwiedź" }, { U'🐼', "panda" }, { U'🐨', "koala" }, { U'🐯', "tygrys" },
        { U'🐅', "tygrys" }, { U'🦁', "lew" }, { U'🐮', "krowa" }, { U'🐄', "krowa" }, { U'🐷', "świnia" },
        { U'🐖', "świnia" }, { U'🐸', "żaba" }, { U'🐵', "małpa" }, { U'🐒', "małpa" }, { U'🦍', "goryl" },
        { U'🐔', "kura" }, { U'🐓', "kogut" }, { U'🐧', "pingwin" }, { U'🐦', "ptak" }, { U'🦅', "orzeł" },
        { U'🦉', "sowa" }, { U'🦆', "kaczka" }, { U'🦢', "łabędź" }, { U'🦜', "papuga" }, { U'🦩', "flaming" },
        { U'🕊', "gołąb" }, { U'🐺', "wilk" }, { U'🐗', "dzik" }, { U'🐴', "koń" }, { U'🐎', "koń" },
        { U'🦄', "jednorożec" }, { U'🐝', "pszczoła" }, { U'🐛', "gąsienica" }, { U'🦋', "motyl" },
        { U'🐌', "ślimak" }, { U'🐞', "biedronka" }, { U'🐜', "mrówka" }, { U'🕷', "pająk" }, { U'🐢', "żółw" },
        { U'🐍', "wąż" }, { U'🦎', "jaszczurka" }, { U'🐊', "krokodyl" }, { U'🐙', "ośmiornica" }, { U'🦀', "krab" },
        { U'🐠', "ryba" }, { U'🐟', "ryba" }, { U'🐬', "delfin" }, { U'🐳', "wieloryb" }, { U'🐋', "wieloryb" },
        { U'🦈', "rekin" }, { U'🐆', "lampart" }, { U'🦓', "zebra" }, { U'🐘', "słoń" }, { U'🦏', "nosorożec" },
        { U'🐪', "wielbłąd" }, { U'🐫', "wielbłąd" }, { U'🦒', "żyrafa" }, { U'🦘', "kangur" }, { U'🐑', "owca" },
        { U'🐐', "koza" }, { U'🦌', "jeleń" }, { U'🐶', "pies" }, { U'🐕', "pies" }, { U'🐱', "kot" }, { U'🐈', "kot" },
        { U'🐰', "królik" }, { U'🐇', "królik" }, { U'🐿', "wiewiórka" }, { U'🦔', "jeż" }, { U'🦇', "nietoperz" },
        { U'🐭', "mysz" }, { U'🐁', "mysz" }, { U'🐀', "szczur" }, { U'🌲', "drzewo" }, { U'🌳', "drzewo" },
        { U'🌴', "palma" }, { U'🌵', "kaktus" }, { U'🌷', "tulipan" }, { U'🌸', "kwiat" }, { U'🌼', "kwiat" },
        { U'🌹', "róża" }, { U'🌻', "słonecznik" }, { U'🍀', "koniczyna" }, { U'🍁', "liść klonu" }, { U'🍂', "liście" },
        { U'🍃', "liście" }, { U'🌍', "kula ziemska" }, { U'🌎', "kula ziemska" }, { U'🌏', "kula ziemska" },
        { U'☀', "słońce" }, { U'🌞', "słońce" }, { U'🌙', "księżyc" }, { U'⭐', "gwiazda" }, { U'🌟', "gwiazda" },
        { U'❄', "płatek śniegu" }, { U'🔥', "ogień" }, { U'💧', "kropla wody" }, { U'🌊', "fala" }, { U'❤', "serce" },
        { U'💚', "serce" }, { U'😀', "uśmiechnięta buźka" }, { U'😃', "uśmiechnięta buźka" }, { U'😄', "uśmiechnięta buźka" },
        { U'😁', "uśmiechnięta buźka" }, { U'😊', "uśmiechnięta buźka" }, { U'🙂', "uśmiechnięta buźka" },
        { U'😍', "zakochana buźka" }, { U'😂', "buźka ze łzami śmiechu" }, { U'😢', "płacząca buźka" },
        { U'👍', "kciuk w górę" }, { U'👏', "klaszczące dłonie" }, { U'✅', "zielony ptaszek" }, { U'❗', "wykrzyknik" },
        { U'❓', "pytajnik" },
    };
    return table;
}

bool isEmoji(char32_t ch, const QString& grapheme)
{
    // Besides the code ranges, a variation selector (U+FE0F) or a joiner (U+200D) anywhere in the
    // grapheme marks it as a picture.
    return (ch >= 0x1F000 && ch <= 0x1FAFF) || (ch >= 0x2600 && ch <= 0x27BF) || (ch >= 0x2B00 && ch <= 0x2BFF)
        || grapheme.contains(QChar(0xFE0F)) || grapheme.contains(QChar(0x200D));
}

bool isInvisible(const QString& grapheme)
{
    // One visible part makes the whole grapheme visible: an emoji held together by U+200D is not
    // invisible, while a lone U+200D is. The halves of a surrogate pair are in neither category,
    // so they count as visible.
    for (const QChar ch : grapheme)
        if (ch.category() != QChar::Other_Control && ch.category() != QChar::Other_Format)
            return false;
    return !grapheme.isEmpty();
}

QString invisibleInWords(char32_t ch)
{
    // Gets only the first code point of the grapheme. CR followed by LF forms a single grapheme
    // and is named once, by its CR.
    switch (ch) {
    case U'\t':
        return QStringLiteral("tabulator");
    case U'\n':
    case U'\r':
        return QStringLiteral("koniec wiersza");
    case U'\u00AD':
        return QStringLiteral("niewidoczny dywiz (z wklejonego tekstu)");
    case U'\u200B':
        return QStringLiteral("niewidoczna spacja (z wklejonego tekstu)");
    case U'\u200D':
    case U'\u200C':
        return QStringLiteral("niewidoczny łącznik (z wklejonego tekstu)");
    case U'\uFEFF':
        return QStringLiteral("niewidoczny znak z początku pliku");
    default:
        return QStringLiteral("niewidoczny znak sterujący");
    }
}

// "po „…płynie ”", or "na początku", for the character at `at`.
QString place(const QString& text, qsizetype at)
{
    if (at <= 0)
        return QStringLiteral("na początku");
    constexpr qsizetype kShown = 15;
    const QString before = text.left(at);
    // With 20 characters before the place, the last 15 are quoted after an ellipsis; 15 or fewer
    // are quoted whole.
    return before.size() > kShown ? QStringLiteral("po „…%1”").arg(before.right(kShown)) : QStringLiteral("po „%1”").arg(before);
}

QString inField(CaptionField field)
{
    switch (field) {
    case CaptionField::Name:
        return QStringLiteral("W nazwie");
    case CaptionField::Description:
        return QStringLiteral("W opisie");
    case CaptionField::Question:
        return QStringLiteral("W pytaniu");
    case CaptionField::Answer1:
    case CaptionField::Answer2:
    case CaptionField::Answer3:
        break;
    }
    // The number comes from the distance to Answer1, so the three answers must stay consecutive
    // and in order in the enum: Answer3 then gives 2 + 1 = 3.
    return QStringLiteral("W odpowiedzi %1").arg(int(field) - int(CaptionField::Answer1) + 1);
}

struct Grapheme {
    QString text;
    // Index of the first UTF-16 unit in the whole text, as QString counts, not the number of
    // graphemes before it.
    qsizetype at;
};

QList<Grapheme> graphemes(const QString& text)
{
    QList<Grapheme> list;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Each boundary ends one grapheme and starts the next. "e" with a separate accent, then "x",
    // gives pieces at 0 (two units) and 2. The finder returns -1 past the end, and an empty text
    // gives an empty list.
    while (finder.toNextBoundary() > 0) {
        const qsizetype end = finder.position();
        list.append({ text.mid(start, end - start), start });
        start = end;
    }
    return list;
}

} // namespace

QString characterInWords(const QString& grapheme)
{
    const char32_t ch = grapheme.toUcs4().value(0);
    // Has to come before the emoji test, which would take a lone U+200D for a picture.
    if (isInvisible(grapheme))
        return invisibleInWords(ch);
    if (isEmoji(ch, grapheme)) {
        // value() gives a null pointer for an emoji that is not in the table, hence the wording
        // without a name.
        const char* name = emoji().value(ch);
        return name ? QStringLiteral("emotikona (obrazek: %1)").arg(QString::fromUtf8(name)) : QStringLiteral("emotikona (obrazek)");
    }
    if (auto it = symbols().find(ch); it != symbols().end())
        return QString::fromUtf8(it->name);
    // Greek and Cyrillic letters can look just like Latin ones, such as the Cyrillic "А": naming
    // the script shows the teacher what is wrong with a letter that seems right.
    switch (QChar::script(ch)) {
    case QChar::Script_Greek:
        return QStringLiteral("grecka litera „%1”").arg(grapheme);
    case QChar::Script_Cyrillic:
        return QStringLiteral("litera cyrylicy „%1”").arg(grapheme);
    default:
        break;
    }
    if (QChar::isLetter(ch))
        return QStringLiteral("litera „%1”").arg(grapheme);
    return QStringLiteral("znak „%1”").arg(grapheme);
}

QString characterInstead(const QString& grapheme)
{
    const char32_t ch = grapheme.toUcs4().value(0);
    // The table comes first, and its empty replacement is returned as it is. An empty result means
    // the same in both cases: nothing to suggest.
    if (auto it = symbols().find(ch); it != symbols().end())
        return QString::fromUtf8(it->instead);
    // A letter with a mark Windows-1250 lacks ("ñ", "ø" is not one): the
    // letter without the mark.
    if (QChar::isLetter(ch)) {
        // "ñ" decomposes into "n" and a combining tilde: two units, the first below 0x80, so "n"
        // is suggested. "ø" does not decompose and gives nothing; nor does an accented Greek
        // letter, whose bare form is not ASCII.
        const QString bare = QString::fromUcs4(&ch, 1).normalized(QString::NormalizationForm_D);
        if (bare.size() > 1 && bare[0].unicode() < 0x80)
            return bare.left(1);
    }
    return {};
}

// Stops at the first one found, so further ones show up only once it has been removed. An empty
// string means there is none, which checkCaption() relies on.
QString invisibleCharacter(CaptionField field, const QString& text)
{
    for (const Grapheme& g : graphemes(text)) {
        if (!isInvisible(g.text))
            continue;
        const QString where = place(text, g.at);
        // Delete removes what follows the cursor, so the spot is given by the character to its
        // left. In "ŻU" + tab + "BR" the tab is at 2 and "U" is quoted; at 0 there is no neighbour
        // to name.
        const QString cursor = g.at > 0 ? QStringLiteral("postaw kursor tuż za „%1” i naciśnij Delete").arg(text.mid(qMax<qsizetype>(0, g.at - 1), 1))
                                        : QStringLiteral("postaw kursor na początku i naciśnij Delete");
        return QStringLiteral("%1, %2: %3. Usuń go: %4.").arg(inField(field), where, characterInWords(g.text), cursor);
    }
    return {};
}

QStringList unsavableCharacters(CaptionField field, const QString& text)
{
    QStringList messages;
    QStringList seen;
    int more = 0;
    for (const Grapheme& g : graphemes(text)) {
        // A repeated character is reported once, at its first place.
        if (isInvisible(g.text) || encodeCp1250(g.text) || seen.contains(g.text))
            continue;
        // Noted before the limit is tested, so that repeats of a character past the third do not
        // raise the count again.
        seen.append(g.text);
        // Five different characters give three full messages and a closing one that counts the
        // other 2.
        if (messages.size() == 3) {
            ++more;
            continue;
        }
        const QString instead = characterInstead(g.text);
        messages.append(QStringLiteral("%1, %2: %3. Tego znaku nie da się zapisać w zestawie; %4.")
                            .arg(inField(field), place(text, g.at), characterInWords(g.text),
                                instead.isEmpty() ? QStringLiteral("usuń go") : QStringLiteral("wpisz zamiast niego „%1”").arg(instead)));
    }
    if (more > 0)
        messages.append(QStringLiteral("%1 są jeszcze inne znaki, których nie da się zapisać (%2).")
                            .arg(inField(field))
                            .arg(more));
    return messages;
}

} // namespace lumora::packing
