// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace lumora {

// An error with a message for the person who reads it.
struct Error {
    QString message;
};

// A value or an error: data code returns these and never throws; windows
// decide what the pupil sees.
//
//   Result<QByteArray> r = archive.Extract("Teksty.txt");
//   if (!r) return r.error();
template <class T>
class Result {
public:
    Result(T value) : m_v(std::move(value)) { }
    Result(Error error) : m_v(std::move(error)) { }

    explicit operator bool() const { return m_v.index() == 0; }
    bool ok() const { return m_v.index() == 0; }
    T& value() { return std::get<0>(m_v); }
    const T& value() const { return std::get<0>(m_v); }
    T* operator->() { return &value(); }
    T& operator*() { return value(); }
    const Error& error() const { return std::get<1>(m_v); }

private:
    std::variant<T, Error> m_v;
};

// For operations that give nothing but may fail.
struct Ok { };
using Status = Result<Ok>;
inline Status success() { return Ok {}; }

} // namespace lumora
