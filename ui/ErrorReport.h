// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One error report for the whole program. A handler that fails throws
// ui::Failure (or any std::exception); the handler stops at that step, the
// pupil sees a message box with the error's text under the title
// "Lumora 2.1", and the program goes on. Nothing escapes into Qt's event loop.
//
//   ui::connectGuarded(Nastepny, &ColorButton::clicked, this, [this] { NastepnyClick(); });
//   ui::check(store.SaveSettings()); // throws the status's error, if any

#include "data/Result.h"
#include "services/Services.h"

#include <QApplication>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace lumora::ui {

inline const QString kErrorTitle = QStringLiteral("Lumora 2.1");

class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

[[noreturn]] void fail(const QString& text);

// Throws the error of a failed status or result, so that a handler stops there.
inline void check(const Status& s)
{
    if (!s.ok())
        fail(s.error().message);
}
template <class T>
T& check(Result<T>& r)
{
    if (!r.ok())
        fail(r.error().message);
    return r.value();
}

// Shows the text under the program's title. Uses the boxes set with
// setErrorBoxes (tests pass a recording fake), else a real message box.
void reportError(const QString& text);
void setErrorBoxes(MessageBoxes* boxes);

// Runs fn; an error inside it is reported and swallowed.
// Returns false when fn failed.
bool guarded(const std::function<void()>& fn);

// Connects a signal to a handler that runs through guarded(). The handler
// may take the signal's arguments or none.
template <class Sender, class Signal, class Func>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, Func fn)
{
    return QObject::connect(sender, signal, context, [fn](auto... args) {
        guarded([&] {
            if constexpr (std::is_invocable_v<Func, decltype(args)...>)
                fn(args...);
            else
                fn();
        });
    });
}

// The program's application object: catches what a handler let through.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace lumora::ui
