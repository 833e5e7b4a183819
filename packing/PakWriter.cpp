// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/PakWriter.h"

#include "data/Cp1250.h"
#include "data/FileReason.h"
#include "data/VfsPak.h"

#include <QtEndian>
#include <limits>

namespace lumora {

// Collects members in memory and lays them out as one archive. add() does the checking: the
// encoded name must fit its field and the total must fit a qint32. build() relies on both when it
// casts offsets and fills fixed-size entries, and writeTo() saves what build() returns.
Status PakWriter::add(const QString& name, const QByteArray& data)
{
    auto encoded = encodeCp1250(name);
    if (!encoded)
        return Error { QStringLiteral("%1: %2").arg(name, encoded.error().message) };
    if (encoded->isEmpty() || encoded->size() > kPakNameSize || encoded->contains('\0'))
        return Error { QStringLiteral("%1: nazwa musi mieć od 1 do %2 bajtów").arg(name).arg(kPakNameSize) };
    // m_total starts at 12 for the header, so a first member of 100 bytes makes it 112 plus one
    // directory entry. It is stored only after the check, so a refused member changes nothing.
    const qint64 total = m_total + data.size() + kPakEntrySize;
    if (total > std::numeric_limits<qint32>::max())
        return Error { QStringLiteral("%1: archiwum byłoby większe niż 2 GB").arg(name) };
    m_total = total;
    m_members.append({ *encoded, data });
    return success();
}

QByteArray PakWriter::build() const
{
    QByteArray out;
    out.reserve(m_total);
    out.append("PACK", 4);
    // Room for the directory's offset and length, filled in once both are known.
    out.append(8, '\0');
    QList<qint32> offsets;
    for (const Member& m : m_members) {
        // Counted from the start of the archive, so the first member lies at 12.
        offsets.append(qint32(out.size()));
        out.append(m.data);
    }
    const qint32 dirOffset = qint32(out.size());
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        // Zeros pad a short name; one of full length has no terminator.
        QByteArray entry(kPakEntrySize, '\0');
        entry.replace(0, m_members[i].name.size(), m_members[i].name);
        qToLittleEndian<qint32>(offsets[i], entry.data() + kPakNameSize);
        qToLittleEndian<qint32>(qint32(m_members[i].data.size()), entry.data() + kPakNameSize + 4);
        out.append(entry);
    }
    qToLittleEndian<qint32>(dirOffset, out.data() + 4);
    qToLittleEndian<qint32>(qint32(m_members.size() * kPakEntrySize), out.data() + 8);
    return out;
}

Status PakWriter::writeTo(const QString& fileName) const
{
    if (const QString why = writeWholeFile(fileName, build()); !why.isEmpty())
        return Error { QStringLiteral("%1: nie można zapisać (%2)").arg(fileName, why) };
    return success();
}

} // namespace lumora
