// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Settings.h"

#include "data/Cp1250.h"
#include "data/TextLines.h"
#include "core/Services.h"

#include <QFile>
#include <QSaveFile>
#include <limits>

namespace lumora {

namespace {

const Settings kDefaults {};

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
    return values;
}

QByteArray settingsFileText(const Settings& s)
{
    return QByteArrayLiteral("[DATA]\r\nFolder=Data\r\n") + "Name=" + QByteArray::number(s.SetIndex) + "\r\n"
        + "Tempo=" + QByteArray::number(s.Tempo) + "\r\n" + "Blokada=" + QByteArray::number(s.Blokada) + "\r\n";
}

SettingsStore::SettingsStore(Settings& settings)
    : m_settings(settings)
{
}

QString SettingsStore::fileName() const
{
    return m_programDir + QStringLiteral("/Lumo.ini");
}

Status SettingsStore::LoadSettings(const QString& programDir)
{
    m_programDir = programDir;
    QFile file(fileName());
    if (!file.exists()) {
        m_settings.DataFolder = QStringLiteral("Data/");
        m_settings.SetIndex = kDefaults.SetIndex;
        m_settings.Tempo = kDefaults.Tempo;
        m_settings.Blokada = kDefaults.Blokada;
        return SaveSettings();
    }
    SettingsFileValues values;
    Status status = success();
    if (file.open(QIODevice::ReadOnly))
        values = parseSettingsFile(file.readAll());
    else
        status = Error { QStringLiteral("%1: nie można odczytać ustawień (%2)").arg(fileName(), file.errorString()) };
    m_settings.DataFolder = values.Folder;
    m_settings.SetIndex = values.Name.value_or(kDefaults.SetIndex);
    m_settings.Tempo = values.Tempo.value_or(kDefaults.Tempo);
    m_settings.Blokada = values.Blokada.value_or(kDefaults.Blokada);
    return status;
}

Status SettingsStore::SaveSettings()
{
    // Unbuffered, so that a short write (disk full, size limit) shows in
    // write()'s count: QSaveFile's buffered flush can miss it and commit a
    // cut file. Without commit() the temporary file is dropped.
    QSaveFile file(fileName());
    const QByteArray text = settingsFileText(m_settings);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text) == text.size() && file.commit())
        return success();
    const Error error { QStringLiteral("%1: nie można zapisać ustawień (%2)").arg(fileName(), file.errorString()) };
    if (m_boxes && !m_writeFailureShown) {
        m_writeFailureShown = true;
        m_boxes->show(QStringLiteral("Błąd"), QStringLiteral("Problem z zapisem ustawień"));
    }
    return error;
}

} // namespace lumora
