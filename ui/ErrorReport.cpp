// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorReport.h"

#include "ui/QtServices.h"

namespace lumora::ui {

namespace {
MessageBoxes* g_boxes = nullptr;
} // namespace

void fail(const QString& text)
{
    throw Failure(text);
}

void setErrorBoxes(MessageBoxes* boxes)
{
    g_boxes = boxes;
}

void reportError(const QString& text)
{
    if (g_boxes) {
        g_boxes->show(text, kErrorTitle);
        return;
    }
    QtMessageBoxes boxes;
    boxes.show(text, kErrorTitle);
}

static QString describe(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const Failure& f) {
        return f.text();
    } catch (const std::exception& ex) {
        // Our own texts are UTF-8 in the sources, whatever the system's
        // code page (on Windows the ANSI one).
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("Nieznany błąd");
    }
}

bool guarded(const std::function<void()>& fn)
{
    QString text;
    try {
        fn();
        return true;
    } catch (...) {
        text = describe(std::current_exception());
    }
    // The box runs its own event loop; it is shown after the handler's
    // exception has been dealt with, not from inside the catch.
    reportError(text);
    return false;
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Only the name: a display name would be appended to every window's
    // title on X11 ("Problem z odczytem — Lumora 2.1"), and the boxes are
    // titled with their own texts alone.
    setApplicationName(kErrorTitle);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace lumora::ui
