// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SetMessages.h"

namespace lumora {

const QString NoPictureSetText = QStringLiteral("Brak zestawu obrazków. Dodaj zestaw do folderu Data.");

QString unreadableDataFolderText(const QString& reason)
{
    return QStringLiteral("Nie można odczytać folderu Data: %1.").arg(reason);
}

QString unreadableCaptionsText(const QString& file)
{
    return QStringLiteral("Nie można odczytać podpisów obrazków z zestawu „%1”.").arg(file);
}

QString emptyCaptionsText(const QString& file)
{
    return QStringLiteral("Zestaw „%1” nie ma podpisów obrazków.").arg(file);
}

QString questionsOnlySetText(const QString& file)
{
    return QStringLiteral("Zestaw „%1” nie ma obrazków, tylko pytania do quizu „Sprawdź, ile wiesz”. "
                          "Wybierz inny zestaw klawiszami Ctrl+L.").arg(file);
}

} // namespace lumora
