// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program folder in a temporary directory, with the settings and the
// services a start-up needs, for the tests of the picture-set loader.
//
//   ProgramFolder f;
//   f.addSet("las.dat", setArchive(...));
//   f.start();   // then f.data, f.boxes, f.chooser

#include "DataTestSupport.h"
#include "data/PictureData.h"
#include "data/Settings.h"
#include "support/Fakes.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

namespace lumora::test {

struct ProgramFolder {
    QTemporaryDir dir;
    Settings settings;
    SettingsStore store { settings };
    RecordingBoxes boxes;
    RecordingWaits waits;
    PictureData data { &waits };
    QStringList chooser;

    QString path(const QString& relative) const { return dir.filePath(relative); }
    void addSet(const QString& fileName, const QByteArray& bytes) { QVERIFY(writeFile(path("Data/" + fileName), bytes)); }
    void start()
    {
        QVERIFY(store.LoadSettings(dir.path()).ok());
        data.OpenPictureData(dir.path(), settings, store, boxes, chooser);
    }
};

} // namespace lumora::test
