// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Settings and picture sets of a program with no sets at all, for tests
// that only need the windows to exist.

#include "shell/ShellData.h"

namespace lumora::test {

class NoShellData final : public shell::ShellData {
public:
    int SetIndex() const override { return 0; }
    void setSetIndex(int) override { }
    int Tempo() const override { return 3; }
    void setTempo(int) override { }
    int Blokada() const override { return 1; }
    void setBlokada(int) override { }
    int Czytaj() const override { return 0; }
    void setCzytaj(int) override { }
    int SetCount() const override { return 0; }
    Status LoadSettings(const QString&) override { return success(); }
    Status SaveSettings() override { return success(); }
    Status OpenPictureData(const QString&, QStringList& items) override
    {
        items.clear();
        return success();
    }
    void ClosePictureData() override { }
    bool LoadSetTexts() override { return true; }
};

} // namespace lumora::test
