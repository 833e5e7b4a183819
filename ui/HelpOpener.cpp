// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpOpener.h"

#include "ui/ErrorReport.h"

#include <QDesktopServices>
#include <QProcess>

namespace lumora::ui {

bool openHelp(const QUrl& page, QObject* context, std::function<void()> noBrowser)
{
#ifdef Q_OS_WIN
    (void)context;
    (void)noBrowser;
    return QDesktopServices::openUrl(page);
#else
    // Qt's own opener hands the page to xdg-open and reports only whether
    // it started; xdg-open itself fails when no browser is set up. Its
    // answer comes later, and the user is told then.
    auto* opener = new QProcess(context);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, context, [opener, noBrowser](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        if ((status != QProcess::NormalExit || code != 0) && noBrowser)
            guarded(noBrowser);
    });
    QObject::connect(opener, &QProcess::errorOccurred, context, [opener, noBrowser](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        if (noBrowser)
            guarded(noBrowser);
    });
    opener->start(QStringLiteral("xdg-open"), { page.toString(QUrl::FullyEncoded) });
    return true;
#endif
}

} // namespace lumora::ui
