// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a file could not be read or written, said in Polish. The system's own
// texts ("Permission denied", "No such file or directory") are English, and
// the people who read the program's messages are pupils and teachers, so
// every message about a file takes its reason from here.
//
//   if (!file.open(QIODevice::ReadOnly))
//       return Error { QStringLiteral("%1: %2").arg(name, fileErrorReason(file)) };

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

} // namespace lumora
