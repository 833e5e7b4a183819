// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Builds an archive in the format TVfsPAK reads: the header, the members'
// data one after another, then the directory. Used by the set packer and by
// tests that need archives of their own.
//
//   PakWriter pak;
//   pak.add("Teksty.txt", captions);
//   pak.add("Im1.jpg", picture);
//   Status s = pak.writeTo("Zestaw.dat");

#include "data/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace lumora {

class PakWriter {
public:
    // Fails when the name does not fit the 120 bytes of an entry, or holds a
    // character Windows-1250 can't hold, or the archive would pass 2 GB.
    Status add(const QString& name, const QByteArray& data);

    QByteArray build() const;

    // Writes the archive through a temporary file that replaces the target
    // only when everything is written.
    Status writeTo(const QString& fileName) const;

    int count() const { return int(m_members.size()); }

private:
    struct Member {
        QByteArray name; // Windows-1250
        QByteArray data;
    };
    QList<Member> m_members;
    qint64 m_total = 12;
};

} // namespace lumora
