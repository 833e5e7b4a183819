// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps of a safe save that differ between systems: getting a file's
// bytes onto the disk and putting a finished temporary file in place of the
// old one in one step. On Linux these are fsync and rename; on Windows
// FlushFileBuffers and MoveFileEx, whose failures are turned into the same
// errno values fileErrorReason words in Polish.
//
//   if (!writeAll(fd, bytes) || !flushToDisk(fd)) ...
//   if (const int error = replaceFile(temporary, target)) return fileErrorReason(error);

#include <QString>

namespace lumora {

// Flushes the data written through the descriptor to the disk; false with
// errno set when that fails.
bool flushToDisk(int fd);

// Renames `from` to `to`, replacing a file there, in one step. 0 when done,
// otherwise an errno value: EACCES for a read-only target or one the user
// may not change, ENOSPC for a full disk, kFileInUse for a target another
// program holds open.
int replaceFile(const QString& from, const QString& to);

// Makes the renames in the folder last through a power cut (on Linux the
// folder's entry list is flushed; on Windows the rename itself writes
// through).
void syncFolder(const QString& dir);

// Opens a file by its whole name as ::open does: a descriptor, or -1 with
// errno set. On Windows the name goes to the system in UTF-16, since an
// 8-bit name loses every letter outside the system's code page (a user
// folder named in Cyrillic on a Polish Windows).
int openFile(const QString& path, int flags, int mode = 0666);

// Creates a new file named `prefix` and six random letters or digits in
// `folder`, open for writing; fails rather than open a file that is there.
// The descriptor, with the file's path in `path`, or -1 with errno set.
int createTemporaryFile(const QString& folder, const QString& prefix, QString* path);

// 0 when the folder's entries can be read, otherwise the errno value for
// why not.
int folderListingError(const QString& folder);

// The errno value replaceFile gives for a file another program holds open
// (Windows keeps such a file from being replaced).
extern const int kFileInUse;

#ifdef _WIN32
// The errno value for a Windows error code (GetLastError), for the causes
// fileErrorReason names; 0 for any other.
int errnoForWindowsError(unsigned long code);

// The errno value for a Qt file's error text, which on Windows is the
// system's own (localised) message for the Windows error; 0 when the text
// is none of the causes fileErrorReason names.
int errnoForWindowsErrorText(const QString& text);
#endif

} // namespace lumora
