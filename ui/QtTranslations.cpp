// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

namespace lumora::ui {

void usePolishFormats()
{
    const QByteArray all = qgetenv("LC_ALL");
    if (all.startsWith("pl"))
        return;
    // The C library takes its locale now, as the system gives it: the
    // application object's own call then fails on a Polish locale the system
    // may not have installed, and leaves this one.
    std::setlocale(LC_ALL, "");
    if (!all.isEmpty()) {
        // LC_ALL would hide the three below; LANG keeps what it said for the rest.
        qputenv("LANG", all);
        qunsetenv("LC_ALL");
    }
    for (const char* category : { "LC_NUMERIC", "LC_TIME", "LC_MESSAGES" })
        qputenv(category, "pl_PL.UTF-8");
}

bool loadQtPolish(QCoreApplication& app)
{
    // Numbers, dates, file sizes and the file dialogs' type names follow the
    // default locale, not the translations.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(&app);
    // qtbase holds every text of the widgets the programs use.
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace lumora::ui
