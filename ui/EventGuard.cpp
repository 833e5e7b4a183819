// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EventGuard.h"

#include "ui/ErrorReport.h"

#include <QTimer>
#include <exception>

namespace lumora::ui {

void guardedEvent(const std::function<void()>& body)
{
    try {
        body();
    } catch (...) {
        // Rethrown into the ordinary handler guard from the event loop, which
        // words and shows it like any other handler's error.
        QTimer::singleShot(0, [error = std::current_exception()] { guarded([&] { std::rethrow_exception(error); }); });
    }
}

} // namespace lumora::ui
