// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small picture set for the picture games' tests: caption lines held in
// memory and pictures made on the spot. Every pixel of a fixture picture has
// its own colour, so a copied square shows exactly where it came from.
// PictureGameParts is the rest a picture game's rules or window are given.

#include "activities/puzzle/PictureSource.h"
#include "data/Random.h"
#include "support/Fakes.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace lumora::test {

// Picture N of the fixture set: 384 x 256, pixel (x, y) coloured
// (x mod 256, y, 100 * (x div 256) + N).
inline QImage fixturePicture(int N)
{
    QImage picture(384, 256, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y, 100 * (x / 256) + N));
    }
    return picture;
}

// Caption lines "00000000000 NAME<n> - opis <n>" for pictures 1..count.
inline QStringList fixtureTexts(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("%1 ZWIERZĘ%2 - opis %2").arg(QString(11, u'0')).arg(n);
    return lines;
}

struct FixtureSet final : PictureSource {
    QStringList texts;
    QList<int> loaded; // picture numbers asked for, in order
    bool failLoads = false;
    std::function<void()> duringLoad; // runs as pending events would
    QString problem; // why the set names no picture, when it names none

    explicit FixtureSet(int count = 20) : texts(fixtureTexts(count)) { }
    const QStringList& SetTexts() const override { return texts; }
    int TextCount() const override { return int(texts.size()); }
    QString unusableSetText() const override { return problem.isEmpty() ? PictureSource::unusableSetText() : problem; }
    Status LoadSetPicture(int N, QImage& SetPicture) override
    {
        loaded.append(N);
        if (failLoads || N < 1 || N > TextCount())
            return Error { QStringLiteral("Nie można odczytać obrazka %1").arg(N) };
        SetPicture = fixturePicture(N);
        if (duringLoad)
            duringLoad();
        return success();
    }
};

// What the puzzle and the recognition game are built from in their tests:
// the fixture set, the shared picture, a random generator with a fixed seed
// and recording services. A rig derives from it and adds its game or window.
struct PictureGameParts {
    FixtureSet set;
    QImage SetPicture { 384, 256, QImage::Format_RGB888 };
    Random random;
    FakeServices fakes;
    Services services = fakes.services();

    PictureGameParts(int textCount, std::uint32_t seed)
        : set(textCount)
        , random(Random::Seeding::Fixed, seed)
    {
    }

    // The sounds played, in order.
    QList<Sound> sounds() const
    {
        QList<Sound> s;
        for (const auto& p : fakes.sound.played)
            s.append(p.sound);
        return s;
    }
};

} // namespace lumora::test
