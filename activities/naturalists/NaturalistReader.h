// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Result.h"
#include "services/Services.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace lumora {

struct NaturalistEntry {
    QString listItem;
    QString textFile;
    QString photoFile;
    QString title;
};

constexpr int NaturalistCount = 11;

// Entries 1..11 of the reader, in list order.
const std::array<NaturalistEntry, NaturalistCount>& naturalistEntries();

// What the naturalists' window shows; the window copies it onto its controls.
struct NaturalistScreen {
    int listIndex = 0; // the item selected in ListaKombo
    QString Tytul = QStringLiteral("Tytuł");
    QStringList RE; // the lines of the text page
    QImage portrait; // what ImOdkr holds, at its decoded size
    bool open = true; // false once the window has closed itself
};

// The reader of great naturalists: a list of eleven entries, each with a
// title, a text and a portrait from the naturalists' archive.
//
//   NaturalistReader reader(services, loaders);
//   reader.FormShow(); reader.ListaKomboClick(8); // Karol Darwin
class NaturalistReader {
public:
    struct Loaders {
        // Reports its own failures and gives nothing then.
        std::function<std::optional<QStringList>(const QString& member)> text;
        std::function<Status(const QString& member, QImage& into)> photo;
        // The plain introduction beside the program, read when an entry fails.
        std::function<Result<QStringList>()> fallbackText;
    };

    NaturalistReader(Services services, Loaders loaders);

    const NaturalistScreen& screen() const { return m_screen; }
    // Called before each step that may show a message box (a loader or the
    // reader's own box), so that the window shows what the steps so far
    // have done behind the box.
    void setScreenChanged(std::function<void()> fn) { m_screenChanged = std::move(fn); }

    void SelectNaturalist(int n);
    void FormShow();
    // A failure inside the fallback to the introduction is given back for the
    // program's error report; the steps after it are skipped.
    Status ListaKomboClick(int index);

    static const QString MissingData;

    QString NaturalistTextFile;
    QString NaturalistPhotoFile;

private:
    void loadText();
    Status ShowPortrait(const QString& fileName);
    void showSteps();
    void offerReading();

    Services m_services;
    Loaders m_loaders;
    NaturalistScreen m_screen;
    std::function<void()> m_screenChanged;
};

} // namespace lumora
