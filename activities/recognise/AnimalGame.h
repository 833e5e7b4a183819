// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of "Rozpoznaj to zwierzę": a picture hidden under a grey cover
// with six tiles open. Each further tile the pupil uncovers and each wrong
// name costs a point out of 50; a right name is graded by the points left,
// and the 21st penalty loses the game. The game knows nothing of widgets: it
// keeps the cover image and tells its screen what to show.
//
//   AnimalGame game(screen, pictures, program().SetPicture, program().random, services);
//   game.FormShow(); game.Rys1Click(100, 40); game.CheckAnswer(u"LEW"_s);

#include "activities/GameResults.h"
#include "activities/puzzle/PictureSource.h"
#include "data/Result.h"
#include "services/Services.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

namespace lumora {

class Random;

// What the recognition window shows; each call sets one thing.
class AnimalScreen {
public:
    virtual ~AnimalScreen() = default;
    virtual void setNazwa(const QString& text) = 0;
    // The answer box's text, all of it selected.
    virtual void setNazwaEdit(const QString& text) = 0;
    // The answer box takes the focus with all its text selected.
    virtual void focusNazwaEdit() = 0;
    virtual void setNrEdit(const QString& text) = 0;
    virtual void setNastepnyEnabled(bool enabled) = 0;
    virtual void setNrButEnabled(bool enabled) = 0;
    virtual void setPostep(int progress) = 0;
    // This rectangle of the cover image changed.
    virtual void coverChanged(const QRect& rect) = 0;
};

class AnimalGame {
public:
    // The text the answer box offers at the start of a game.
    static const QString AnswerPrompt;

    AnimalGame(AnimalScreen& screen, PictureSource& pictures, QImage& SetPicture, Random& random,
        const Services& services);

    // Window events. The game starts return an error when the picture cannot
    // be loaded; the steps before the load stay done and the rest is skipped.
    Status FormShow();
    Status NastepnyClick();
    Status NrButClick(const QString& nrEditText);
    // A click at (x, y) of the cover image.
    void Rys1Click(int x, int y);
    // The answer as typed, compared exactly.
    void CheckAnswer(const QString& answer);

    // Operations.
    Status LoadAnimal(int N);
    void PickStartTiles();
    void CoverPicture();
    void ShowStartTiles();
    void UncoverTile(int tile);
    void ShowGrade();

    // The line ShowGrade puts in Nazwa for a correct answer with this score,
    // or the failure line below 30 points.
    static QString gradeText(int AnimalScore, int AnimalTries);

    // State.
    int AnimalNumber() const { return m_AnimalNumber; }
    const QString& AnimalName() const { return m_AnimalName; }
    int AnimalScore() const { return m_AnimalScore; }
    int AnimalTries() const { return m_AnimalTries; }
    bool AnimalOver() const { return m_AnimalOver; }
    // Slot i, 1..6.
    int StartTiles(int i) const { return m_StartTiles.at(i); }
    // Whether tile 0..63 of the cover shows the picture.
    bool isUncovered(int tile) const { return tile >= 0 && tile < int(m_uncovered.size()) && m_uncovered[tile]; }
    int progress() const { return m_progress; }
    // The covered picture the window shows; made when first needed.
    const QImage& cover() const;

private:
    bool haveSet();
    void resetScore();
    void penalty();
    // Ends a game: the whole picture is shown and the board takes no input.
    void revealPicture();
    void newGameReading();
    QImage& coverImage();

    AnimalScreen& m_screen;
    PictureSource& m_pictures;
    QImage& m_SetPicture;
    Random& m_random;
    // Looked at on every use: the program fills its services in at start-up.
    const Services& m_services;
    mutable QImage m_cover;

    int m_AnimalNumber = 0;
    QString m_AnimalName;
    QString m_AnimalDescription; // read aloud with the grade
    int m_AnimalScore = 50;
    int m_AnimalTries = 0;
    // No game runs until the window starts one.
    bool m_AnimalOver = true;
    // Indexed 1..6; entry 0 is unused. Kept from one game to the next.
    std::array<int, 7> m_StartTiles {};
    std::array<bool, 64> m_uncovered {};
    int m_progress = 100;
    GameResults m_results { ResultKind::Recognise, QStringLiteral("Rozpoznaj to zwierzę") };
};

} // namespace lumora
