// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/naturalists/NaturalistReader.h"

#include "services/ReadAloud.h"

#include <utility>

namespace lumora {

const QString NaturalistReader::MissingData
    = QStringLiteral("BRAK PLIKÓW Z DANYMI. TEN MODUŁ NIE MOŻE DZIAŁAĆ");

// Six entries have no portrait of their own and show the book. The titles of
// entries 2, 6 and 9 have always been shown without their closing parenthesis.
const std::array<NaturalistEntry, NaturalistCount>& naturalistEntries()
{
    static const std::array<NaturalistEntry, NaturalistCount> entries { {
        { QStringLiteral("WPROWADZENIE"), QStringLiteral("Wstep.txt"), QStringLiteral("book.jpg"),
            QStringLiteral("WPROWADZENIE") },
        { QStringLiteral("ARYSTOTELES"), QStringLiteral("Arystoteles.txt"), QStringLiteral("Arystoteles.jpg"),
            QStringLiteral("ARYSTOTELES (384-322 p.n.e.") },
        { QStringLiteral("TEOFRAST Z ERESOS"), QStringLiteral("Teofrast.txt"), QStringLiteral("Teofrast.jpg"),
            QStringLiteral("TEOFRAST Z ERESOS (ok. 371-287 p.n.e.)") },
        { QStringLiteral("PLINIUSZ STARSZY"), QStringLiteral("Pliniusz.txt"), QStringLiteral("book.jpg"),
            QStringLiteral("PLINIUSZ STARSZY (23-79)") },
        { QStringLiteral("KAROL LINNEUSZ"), QStringLiteral("Linneusz.txt"), QStringLiteral("book.jpg"),
            QStringLiteral("KAROL LINNEUSZ (1707-1778)") },
        { QStringLiteral("JEAN-BAPTISTE LAMARCK"), QStringLiteral("Lamarck.txt"), QStringLiteral("book.jpg"),
            QStringLiteral("JEAN-BAPTISTE LAMARCK (1744-1829") },
        { QStringLiteral("ALEKSANDER VON HUMBOLDT"), QStringLiteral("Humboldt.txt"), QStringLiteral("Humboldt.jpg"),
            QStringLiteral("ALEKSANDER VON HUMBOLDT (1769-1859)") },
        { QStringLiteral("GRZEGORZ MENDEL"), QStringLiteral("Mendel.txt"), QStringLiteral("book.jpg"),
            QStringLiteral("GRZEGORZ MENDEL (1822-1884)") },
        { QStringLiteral("KAROL DARWIN"), QStringLiteral("Darwin.txt"), QStringLiteral("Darwin.jpg"),
            QStringLiteral("KAROL DARWIN (1809-1882") },
        { QStringLiteral("BENEDYKT DYBOWSKI"), QStringLiteral("Dybowski.txt"), QStringLiteral("book.jpg"),
            QStringLiteral("BENEDYKT DYBOWSKI (1833-1930)") },
        { QStringLiteral("WŁADYSŁAW SZAFER"), QStringLiteral("Szafer.txt"), QStringLiteral("Szafer.jpg"),
            QStringLiteral("WŁADYSŁAW SZAFER (1886-1970)") },
    } };
    return entries;
}

NaturalistReader::NaturalistReader(Services services, Loaders loaders)
    : m_services(services)
    , m_loaders(std::move(loaders))
{
}

void NaturalistReader::SelectNaturalist(int n)
{
    NaturalistTextFile.clear();
    NaturalistPhotoFile.clear();
    if (n < 1 || n > NaturalistCount)
        return;
    const NaturalistEntry& e = naturalistEntries()[n - 1];
    NaturalistTextFile = e.textFile;
    NaturalistPhotoFile = e.photoFile;
    m_screen.Tytul = e.title;
}

// A text this long is read only when asked for: F5 reads the entry's title
// and text from the start.
void NaturalistReader::offerReading()
{
    QString text = m_screen.Tytul.trimmed();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    for (const QString& line : std::as_const(m_screen.RE))
        if (!line.trimmed().isEmpty())
            text += QLatin1Char(' ') + line.trimmed();
    m_services.reading->setAgainText(text);
}

void NaturalistReader::showSteps()
{
    if (m_screenChanged)
        m_screenChanged();
}

void NaturalistReader::loadText()
{
    showSteps();
    if (const auto lines = m_loaders.text(NaturalistTextFile))
        m_screen.RE = *lines;
}

Status NaturalistReader::ShowPortrait(const QString& fileName)
{
    showSteps();
    QImage bitmap;
    const Status s = m_loaders.photo(fileName, bitmap);
    if (s.ok())
        m_screen.portrait = bitmap;
    return s;
}

// Without the archive the reader has nothing to show: say so and close.
// A show starts afresh, so the last visit's portrait goes with its text:
// behind a box about the archive the plate stays empty.
void NaturalistReader::FormShow()
{
    m_screen.open = true;
    m_screen.listIndex = 0;
    SelectNaturalist(1);
    m_screen.RE.clear();
    m_screen.portrait = QImage();
    loadText();
    offerReading();
    if (!ShowPortrait(NaturalistPhotoFile).ok()) {
        showSteps();
        m_services.boxes->show(MissingData, QStringLiteral("Błąd"));
        m_screen.open = false;
    }
}

// An entry whose portrait can't be read falls back to the introduction,
// read from the plain file beside the program; the list keeps the choice.
Status NaturalistReader::ListaKomboClick(int index)
{
    // The entry read so far is no longer on the screen.
    m_services.reading->stop();
    m_screen.listIndex = index;
    SelectNaturalist(index + 1);
    m_screen.RE.clear();
    // The plate is emptied with the text: behind a box about this entry's
    // text the last entry's portrait would look like this one's.
    m_screen.portrait = QImage();
    loadText();
    offerReading();
    if (ShowPortrait(NaturalistPhotoFile).ok())
        return success();

    SelectNaturalist(1);
    m_screen.RE.clear();
    showSteps();
    const Result<QStringList> intro = m_loaders.fallbackText();
    if (!intro)
        return intro.error();
    m_screen.RE = intro.value();
    offerReading();
    return ShowPortrait(QStringLiteral("book.jpg"));
}

} // namespace lumora
