// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/OfficeZip.h"

#include <QBuffer>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace lumora::packing {

// Keeps an office file's bytes in memory and unpacks its members on demand. open() checks the
// signature, lets QuaZip read the directory and stores the names; member() then selects one file,
// checks its header and reads it in chunks. Copies of an OfficeZip share one Data, so even the
// const member() moves the archive's current file for all of them.
struct OfficeZip::Data {
    QByteArray bytes;
    QString fileName;
    // Declared before zip, which holds a pointer to it: built first, destroyed last.
    QBuffer buffer;
    QuaZip zip;
    QStringList names;

    Data(const QByteArray& b, const QString& name)
        : bytes(b)
        , fileName(name)
        , zip(&buffer)
    {
        buffer.setData(bytes);
    }
};

bool OfficeZip::looksLikeZip(const QByteArray& bytes)
{
    // The signature of a local file header. A zip without members starts with its end record
    // instead, so it doesn't pass.
    return bytes.startsWith("PK\x03\x04");
}

Result<OfficeZip> OfficeZip::open(const QByteArray& bytes, const QString& fileName)
{
    OfficeZip z;
    z.d = std::make_shared<Data>(bytes, fileName);
    if (!looksLikeZip(bytes) || !z.d->zip.open(QuaZip::mdUnzip))
        return Error { QStringLiteral("%1 nie jest poprawnym plikiem pakietu biurowego (spakowanym ZIP-em); "
                                      "może jest uszkodzony albo zapisany tylko w części")
                           .arg(fileName) };
    z.d->names = z.d->zip.getFileNameList();
    return z;
}

QStringList OfficeZip::names() const
{
    return d->names;
}

bool OfficeZip::has(const QString& name) const
{
    return d->names.contains(name, Qt::CaseInsensitive);
}

Result<QByteArray> OfficeZip::member(const QString& name) const
{
    const QString damaged = QStringLiteral("%1 jest uszkodzony: nie da się rozpakować części „%2”").arg(d->fileName, name);
    if (!d->zip.setCurrentFile(name, QuaZip::csInsensitive))
        return Error { QStringLiteral("%1 nie ma części „%2”; może nie jest tym, na co wskazuje jego nazwa").arg(d->fileName, name) };
    QuaZipFileInfo64 info;
    if (!d->zip.getCurrentFileInfo(&info))
        return Error { damaged };
    // Bit 0 of the flags marks an encrypted member.
    if (info.flags & 1)
        return Error { QStringLiteral("%1 jest zabezpieczony hasłem; zapisz go bez hasła i zaimportuj ponownie").arg(d->fileName) };
    const QString tooLarge = QStringLiteral("%1: część „%2” po rozpakowaniu ma ponad %3 MB; to nie jest zwykły test ani arkusz")
                                 .arg(d->fileName, name)
                                 .arg(MemberLimit / (1024 * 1024));
    // Refuses early by the size the header declares; the loop below still counts the bytes that
    // really come out.
    if (info.uncompressedSize > quint64(MemberLimit))
        return Error { tooLarge };
    QuaZipFile file(&d->zip);
    if (!file.open(QIODevice::ReadOnly))
        return Error { damaged };
    QByteArray out;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            file.close();
            return Error { damaged };
        }
        if (n == 0)
            break;
        // Checked before appending, so out stays within the limit; exactly 64 MB passes.
        if (out.size() + n > MemberLimit) {
            file.close();
            return Error { tooLarge };
        }
        out.append(chunk, n);
    }
    file.close();
    // The CRC of a fully read member is compared when it is closed, so this has to be asked after
    // close().
    if (file.getZipError() != UNZ_OK)
        return Error { damaged };
    return out;
}

} // namespace lumora::packing
