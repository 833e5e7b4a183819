// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reader of the program's archive files: a 12-byte header ("PACK",
// directory offset, directory length), member data anywhere in the file and
// a directory of 128-byte entries (a 120-byte name, offset, size; all
// integers signed 32-bit little-endian).
//
//   TVfsPAK pak;
//   if (auto r = pak.Open(path, fmOpenRead | fmShareDenyWrite); r && *r)
//       auto texts = pak.Extract("Teksty.txt");
//
// Every offset and size read from the file is checked against the file's
// length before it is followed, so a damaged or lying archive gives an error
// instead of a huge allocation or a read past the end.
//
// The sharing part of the mode (fmShareDenyWrite) is accepted and ignored:
// Linux has no mandatory locks that would keep other programs from writing,
// and advisory locks only bind programs that ask for them, so the archive is
// not locked.

#include "data/Result.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace lumora {

enum : quint16 {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareDenyWrite = 0x0020,
};

struct PakHeader {
    char Magic[4] = { 0, 0, 0, 0 };
    qint32 DirOffset = 0;
    qint32 DirLength = 0;
};

constexpr int kPakHeaderSize = 12;
constexpr int kPakEntrySize = 128;
constexpr int kPakNameSize = 120;

class TVfsPAK {
public:
    // Opens a file in the given mode; the default is QFile::open. Tests
    // replace it to play read-only media, which root cannot get from chmod.
    using FileOpener = std::function<bool(QFile& file, QIODevice::OpenMode mode)>;

    TVfsPAK();
    ~TVfsPAK();
    TVfsPAK(const TVfsPAK&) = delete;
    TVfsPAK& operator=(const TVfsPAK&) = delete;

    // true: the file is an archive and its names are read; false: the file
    // does not start with "PACK" and is closed again. An error when the file
    // can't be opened, is cut short or has a directory outside the file; the
    // object then holds no archive. The file is opened for reading only, in
    // every mode, and never written: an empty file is an empty archive.
    Result<bool> Open(const QString& fileName, quint16 mode);

    // The directory length divided by 128, rounded toward zero; a value of 0
    // or less means no members.
    int EntryCount() const;

    // Reads the names of the open archive into Names, in directory order.
    Status ReadDirectory();

    const QStringList& Names() const { return m_names; }

    // Whether Names holds the name, letter case ignored.
    bool Contains(const QString& name) const;

    // The bytes of member `index` (0 for the first entry); the entry is read
    // from the file again each time. A member whose data lies outside the
    // file is an error; the archive stays open for the other members.
    Result<QByteArray> ExtractAt(int index);

    // The first member of that name (letter case ignored); an error when
    // there is none.
    Result<QByteArray> Extract(const QString& name);

    // Forgets the archive: closes the file and empties Names.
    void Close();

    bool isOpen() const { return m_file != nullptr; }
    const QString& fileName() const { return m_fileName; }
    const PakHeader& header() const { return m_header; }

    void setFileOpener(FileOpener opener);

private:
    Error fail(const QString& message);
    Result<QByteArray> readAt(qint64 offset, qint64 size, const QString& what);

    PakHeader m_header;
    std::unique_ptr<QFile> m_file;
    QStringList m_names;
    QString m_fileName;
    FileOpener m_opener;
};

} // namespace lumora
