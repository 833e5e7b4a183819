// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a file could not be read or written, said in Polish. The system's own
// texts ("Permission denied", "No such file or directory") are English, and
// the people who read the program's messages are pupils and teachers, so
// every message about a file takes its reason from here.
//
//   if (!file.open(QIODevice::ReadOnly))
//       return Error { QStringLiteral("%1: %2").arg(name, fileErrorReason(file)) };

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace lumora {

// The reason for an errno value: the common causes by name (no such file, no
// permission, a folder, disk full, read-only medium), otherwise a general
// phrase.
QString fileErrorReason(int errnoCode);

// The reason for the last failure of a Qt file, worked out from its error
// text (Qt words a system error the way strerror does) and from what lies at
// its path.
QString fileErrorReason(const QFileDevice& file);

// Writes every byte to the file descriptor; false with errno set when the
// system takes fewer. Qt words a short write (a full disk) as an unknown
// error, so writes whose reason matters go through here, where the
// system's own reason is still at hand.
bool writeAll(int fd, const QByteArray& bytes);

// Writes the bytes to a new file at path, in place of any file there only
// once all of them are on the disk. Empty when done, otherwise the reason.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace lumora
