// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DesktopSession.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace lumora {

namespace {

const char* g_program = "";
QtMessageHandler g_previous = nullptr;

[[noreturn]] void endWithoutDesktop()
{
    const QByteArray text = noDesktopMessage(g_program).toLocal8Bit();
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
    // Qt is half started: nothing of it is left to run at exit.
    ::_exit(kNoDesktopExitCode);
}

// Qt ends a start without a usable platform with a fatal message; that one
// is replaced by ours, every other message goes where it went before.
void watchStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin")))
        endWithoutDesktop();
    if (g_previous)
        g_previous(type, context, message);
}

[[maybe_unused]] bool named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

QString noDesktopMessage(const char* program)
{
    return QStringLiteral(
               "%1: program potrzebuje sesji pulpitu (ekranu X11 albo Wayland). Uruchom go z pulpitu: z menu "
               "programów albo z terminala otwartego na pulpicie, jako zwykły użytkownik (bez sudo).\n"
               "%1: this program needs a desktop session (an X11 or Wayland display). Start it from the desktop: "
               "from the applications menu or from a terminal opened on the desktop, as an ordinary user (without "
               "sudo).\n")
        .arg(QString::fromLocal8Bit(program));
}

void requireDesktopSession(const char* program)
{
    g_program = program;
#ifdef _WIN32
    // Windows always has its desktop; only a failing start is watched there.
    // Its letters are laid out by FreeType, as on Linux, so that every
    // caption keeps the Linux build's width and wrapping (Windows' own
    // engine hints the advances to whole pixels).
    if (!named("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#else
    if (!named("QT_QPA_PLATFORM") && !named("DISPLAY") && !named("WAYLAND_DISPLAY"))
        endWithoutDesktop();
#endif
    g_previous = qInstallMessageHandler(watchStart);
}

void desktopSessionFound()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
}

} // namespace lumora
