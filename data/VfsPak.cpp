// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/VfsPak.h"

#include "data/Cp1250.h"
#include "data/FileReason.h"

#include <QtEndian>
#include <cstring>

namespace lumora {

namespace {

qint32 readLe32(const char* p)
{
    return qFromLittleEndian<qint32>(p);
}

} // namespace

TVfsPAK::TVfsPAK()
    : m_opener([](QFile& file, QIODevice::OpenMode mode) { return file.open(mode); })
{
}

TVfsPAK::~TVfsPAK() = default;

void TVfsPAK::setFileOpener(FileOpener opener)
{
    m_opener = std::move(opener);
}

void TVfsPAK::Close()
{
    m_file.reset();
    m_names.clear();
    m_header = PakHeader {};
}

Error TVfsPAK::fail(const QString& message)
{
    Close();
    return Error { QStringLiteral("%1: %2").arg(m_fileName, message) };
}

Result<bool> TVfsPAK::Open(const QString& fileName, quint16 mode)
{
    // Archives are teachers' and installed files: they are only ever read,
    // whatever mode the caller names, so that no open can change them.
    (void)mode;
    Close();
    m_fileName = fileName;

    auto file = std::make_unique<QFile>(fileName);
    if (!m_opener(*file, QIODevice::ReadOnly | QIODevice::ExistingOnly))
        return fail(QStringLiteral("nie można otworzyć pliku (%1)").arg(fileErrorReason(*file)));
    m_file = std::move(file);

    // An empty file holds no members: it reads as an empty archive.
    if (m_file->size() == 0) {
        std::memcpy(m_header.Magic, "PACK", 4);
        m_header.DirOffset = kPakHeaderSize;
        m_header.DirLength = 0;
        return true;
    }

    char raw[kPakHeaderSize];
    if (m_file->read(raw, kPakHeaderSize) != kPakHeaderSize)
        return fail(QStringLiteral("błąd odczytu: nagłówek archiwum jest ucięty"));
    std::memcpy(m_header.Magic, raw, 4);
    m_header.DirOffset = readLe32(raw + 4);
    m_header.DirLength = readLe32(raw + 8);

    if (std::memcmp(m_header.Magic, "PACK", 4) != 0) {
        Close();
        return false;
    }
    if (EntryCount() > 0) {
        if (auto r = ReadDirectory(); !r) {
            Close();
            return r.error();
        }
    }
    return true;
}

int TVfsPAK::EntryCount() const
{
    return m_header.DirLength / kPakEntrySize;
}

Result<QByteArray> TVfsPAK::readAt(qint64 offset, qint64 size, const QString& what)
{
    if (!m_file)
        return Error { QStringLiteral("%1: archiwum nie jest otwarte").arg(m_fileName) };
    const qint64 fileSize = m_file->size();
    // Both values come from the file: check them before following them, in
    // 64 bits so that their sum can't wrap.
    if (offset < 0 || size < 0 || offset > fileSize || size > fileSize - offset)
        return Error { QStringLiteral("%1: błąd odczytu: %2 wychodzi poza plik (położenie %3, długość %4, plik ma %5 B)")
                           .arg(m_fileName, what).arg(offset).arg(size).arg(fileSize) };
    if (!m_file->seek(offset))
        return Error { QStringLiteral("%1: błąd odczytu: %2 (%3)").arg(m_fileName, what, fileErrorReason(*m_file)) };
    QByteArray bytes = m_file->read(size);
    if (bytes.size() != size)
        return Error { QStringLiteral("%1: błąd odczytu: %2 jest ucięty").arg(m_fileName, what) };
    return bytes;
}

Status TVfsPAK::ReadDirectory()
{
    m_names.clear();
    const int count = EntryCount();
    if (count <= 0)
        return success();
    auto dir = readAt(m_header.DirOffset, qint64(count) * kPakEntrySize, QStringLiteral("katalog archiwum"));
    if (!dir)
        return dir.error();
    m_names.reserve(count);
    for (int i = 0; i < count; ++i) {
        const char* name = dir->constData() + qsizetype(i) * kPakEntrySize;
        const void* zero = std::memchr(name, 0, kPakNameSize);
        const int length = zero ? int(static_cast<const char*>(zero) - name) : kPakNameSize;
        m_names.append(decodeCp1250(QByteArray(name, length)));
    }
    return success();
}

bool TVfsPAK::Contains(const QString& name) const
{
    return m_names.contains(name, Qt::CaseInsensitive);
}

Result<QByteArray> TVfsPAK::ExtractAt(int index)
{
    if (!m_file)
        return Error { QStringLiteral("%1: archiwum nie jest otwarte").arg(m_fileName) };
    if (index < 0 || index >= EntryCount())
        return Error { QStringLiteral("%1: nie ma pozycji nr %2").arg(m_fileName).arg(index) };
    auto entry = readAt(qint64(m_header.DirOffset) + qint64(index) * kPakEntrySize, kPakEntrySize,
                        QStringLiteral("pozycja katalogu"));
    if (!entry)
        return entry.error();
    const qint32 offset = readLe32(entry->constData() + kPakNameSize);
    const qint32 size = readLe32(entry->constData() + kPakNameSize + 4);
    return readAt(offset, size, QStringLiteral("pozycja nr %1").arg(index));
}

Result<QByteArray> TVfsPAK::Extract(const QString& name)
{
    for (qsizetype i = 0; i < m_names.size(); ++i)
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return ExtractAt(int(i));
    return Error { QStringLiteral("%1: brak pliku %2 w archiwum").arg(m_fileName, name) };
}

} // namespace lumora
