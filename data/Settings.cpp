// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Settings.h"

#include "data/Cp1250.h"
#include "data/DiskFile.h"
#include "data/FileReason.h"
#include "data/TextLines.h"
#include "services/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {

namespace {

const Settings kDefaults {};

// A save's temporary file: this and six letters or digits.
constexpr QLatin1StringView kTemporaryPrefix(".Lumo.ini.lumora-tmp-");

// Closes the file; a failing close is a failed write, since a delayed write
// error can show only there.
bool closeFile(int fd)
{
    return ::close(fd) == 0 || errno == EINTR;
}

#ifndef _WIN32
// The permissions a new file gets: those of the file it replaces, else the
// usual ones for a new file.
mode_t newFileMode(const QByteArray& target)
{
    struct stat st;
    if (::stat(target.constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
#endif

} // namespace

std::optional<int> parseStrictInt(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<QString> settingsValue(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return std::nullopt;
}

SettingsFileValues parseSettingsFile(const QByteArray& bytes)
{
    const QStringList lines = splitTextLines(decodeCp1250(bytes));
    SettingsFileValues values;
    values.Folder = settingsValue(lines, QStringLiteral("Folder")).value_or(QString());
    auto number = [&](const char* key) -> std::optional<int> {
        auto text = settingsValue(lines, QLatin1String(key));
        return text ? parseStrictInt(*text) : std::nullopt;
    };
    values.Name = number("Name");
    values.Tempo = number("Tempo");
    values.Blokada = number("Blokada");
    values.CzasPytania = number("CzasPytania");
    if (values.CzasPytania && (*values.CzasPytania < 0 || *values.CzasPytania > MaxQuestionSeconds))
        values.CzasPytania.reset();
    values.Czytaj = number("Czytaj");
    values.Wyniki = settingsValue(lines, QStringLiteral("Wyniki")).value_or(QString()).trimmed();
    values.Dziennik = number("Dziennik");
    return values;
}

QByteArray settingsFileText(const Settings& s)
{
    QByteArray text = QByteArrayLiteral("[DATA]\r\nFolder=Data\r\n") + "Name=" + QByteArray::number(s.SetIndex)
        + "\r\n" + "Tempo=" + QByteArray::number(s.Tempo) + "\r\n" + "Blokada=" + QByteArray::number(s.Blokada)
        + "\r\n";
    if (s.CzasPytaniaChosen || s.CzasPytania != kDefaults.CzasPytania)
        text += "CzasPytania=" + QByteArray::number(s.CzasPytania) + "\r\n";
    if (s.Czytaj == 1)
        text += "Czytaj=1\r\n";
    if (!s.Wyniki.isEmpty()) {
        // A folder the code page can't hold is refused by the dialog that
        // sets it; whatever can be held is kept.
        const Result<QByteArray> folder = encodeCp1250(s.Wyniki);
        if (folder) {
            text += "Wyniki=" + folder.value() + "\r\n";
            if (s.Dziennik == 1)
                text += "Dziennik=1\r\n";
        }
    }
    return text;
}

SettingsStore::SettingsStore(Settings& settings)
    : m_settings(settings)
    , m_flush([](int fd) { return flushToDisk(fd); })
{
}

QString SettingsStore::fileName() const
{
    return m_programDir + QStringLiteral("/Lumo.ini");
}

Status SettingsStore::LoadSettings(const QString& programDir)
{
    m_programDir = programDir;
    removeStaleTemporaryFiles();
    QFile file(fileName());
    if (!file.exists()) {
        m_settings.DataFolder = QStringLiteral("Data/");
        m_settings.SetIndex = kDefaults.SetIndex;
        m_settings.Tempo = kDefaults.Tempo;
        m_settings.Blokada = kDefaults.Blokada;
        m_settings.CzasPytania = kDefaults.CzasPytania;
        m_settings.CzasPytaniaChosen = false;
        m_settings.Czytaj = kDefaults.Czytaj;
        m_settings.Wyniki.clear();
        m_settings.Dziennik = kDefaults.Dziennik;
        return SaveSettings();
    }
    SettingsFileValues values;
    Status status = success();
    if (file.open(QIODevice::ReadOnly))
        values = parseSettingsFile(file.read(kMaxSettingsFileBytes));
    else
        status = Error { QStringLiteral("%1: nie można odczytać ustawień (%2)").arg(fileName(), fileErrorReason(file)) };
    m_settings.DataFolder = values.Folder;
    m_settings.SetIndex = values.Name.value_or(kDefaults.SetIndex);
    m_settings.Tempo = values.Tempo.value_or(kDefaults.Tempo);
    m_settings.Blokada = values.Blokada.value_or(kDefaults.Blokada);
    m_settings.CzasPytania = values.CzasPytania.value_or(kDefaults.CzasPytania);
    m_settings.CzasPytaniaChosen = values.CzasPytania.has_value();
    // Only 1 turns reading on; any other value reads as off and is not kept.
    m_settings.Czytaj = values.Czytaj.value_or(kDefaults.Czytaj) == 1 ? 1 : 0;
    m_settings.Wyniki = values.Wyniki;
    m_settings.Dziennik = !values.Wyniki.isEmpty() && values.Dziennik.value_or(0) == 1 ? 1 : 0;
    return status;
}

void SettingsStore::removeStaleTemporaryFiles() const
{
    // A save that was killed before its rename leaves its temporary file.
    // Only names the save makes go, and no person would choose one: a file
    // "Lumo.ini.backup" that a teacher keeps beside the settings stays.
    // Matched by hand: a regular expression here would bring its whole
    // engine into memory at every start for one look at a folder.
    const QLatin1StringView prefix = kTemporaryPrefix;
    const auto stale = [&prefix](const QString& name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        return std::all_of(name.cbegin() + prefix.size(), name.cend(), [](QChar c) {
            return c.unicode() < 128 && std::isalnum(c.unicode());
        });
    };
    const QDir dir(m_programDir);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (stale(name))
            QFile::remove(dir.filePath(name));
}

int SettingsStore::writeThroughTemporaryFile(const QByteArray& text, bool& folderRefused)
{
    // Hidden and named so that no person would choose it (see
    // removeStaleTemporaryFiles).
    QString temporary;
    const int fd = createTemporaryFile(m_programDir, kTemporaryPrefix, &temporary);
    if (fd < 0) {
        folderRefused = true;
        return errno;
    }
#ifndef _WIN32
    // Windows gives the file its folder's permissions.
    (void)::fchmod(fd, newFileMode(QFile::encodeName(fileName())));
#endif
    bool ok = writeAll(fd, text) && m_flush(fd);
    int error = errno;
    if (!closeFile(fd) && ok) {
        ok = false;
        error = errno;
    }
    if (ok) {
        error = replaceFile(temporary, fileName());
        ok = error == 0;
    }
    if (ok)
        return 0;
    QFile::remove(temporary);
    return error;
}

int SettingsStore::writeInPlace(const QByteArray& text)
{
    // Written over the old content and then cut to length: a file whose
    // folder takes no new file is never created or emptied first.
#ifdef _WIN32
    constexpr int flags = O_WRONLY | O_BINARY;
#else
    constexpr int flags = O_WRONLY;
#endif
    const int fd = openFile(fileName(), flags);
    if (fd < 0)
        return errno;
    bool ok = writeAll(fd, text) && ::ftruncate(fd, text.size()) == 0 && m_flush(fd);
    int error = errno;
    if (!closeFile(fd) && ok) {
        ok = false;
        error = errno;
    }
    return ok ? 0 : error;
}

Status SettingsStore::SaveSettings()
{
    const QByteArray text = settingsFileText(m_settings);
    bool folderRefused = false;
    const int error = writeThroughTemporaryFile(text, folderRefused);
    if (error == 0)
        return success();
    QString message = QStringLiteral("%1: nie można zapisać ustawień (%2)").arg(fileName(), fileErrorReason(error));
    if (folderRefused) {
        // The folder takes no new file: Lumo.ini itself is written when it
        // can be, and otherwise the message says what refused.
        if (!QFileInfo::exists(fileName())) {
            message = QStringLiteral("%1: nie można utworzyć pliku ustawień w folderze programu (%2)")
                          .arg(fileName(), fileErrorReason(error));
        } else if (const int inPlace = writeInPlace(text); inPlace == 0) {
            return success();
        } else if (inPlace == error) {
            message = QStringLiteral("%1: nie można zapisać ustawień ani w folderze programu, ani w pliku (%2)")
                          .arg(fileName(), fileErrorReason(error));
        } else {
            message = QStringLiteral("%1: nie można zapisać ustawień (%2)").arg(fileName(), fileErrorReason(inPlace));
        }
    }
    if (m_boxes && !m_writeFailureShown) {
        m_writeFailureShown = true;
        m_boxes->show(QStringLiteral("Błąd"), QStringLiteral("Problem z zapisem ustawień"));
    }
    return Error { message };
}

} // namespace lumora
