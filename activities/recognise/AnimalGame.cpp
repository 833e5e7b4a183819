// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/recognise/AnimalGame.h"

#include "activities/recognise/AnimalCover.h"
#include "activities/puzzle/PictureChoice.h"
#include "services/ReadAloud.h"
#include "data/CaptionLine.h"
#include "data/Random.h"

#include <algorithm>

namespace lumora {

using namespace gdzie;

const QString AnimalGame::AnswerPrompt = QStringLiteral("Tu wpisz nazwę");

namespace {
constexpr int FullScore = 50;
// A game is lost when the score falls below this.
constexpr int LowestScore = 30;
constexpr int PenaltyOnGauge = 5;
constexpr int FullGauge = 100;
constexpr int StartTileCount = 6;
// Start tiles are drawn from 0..62: the bottom-right tile never starts open.
constexpr int StartTileRange = TileCount - 1;

} // namespace

AnimalGame::AnimalGame(AnimalScreen& screen, PictureSource& pictures, QImage& SetPicture, Random& random,
    const Services& services)
    : m_screen(screen)
    , m_pictures(pictures)
    , m_SetPicture(SetPicture)
    , m_random(random)
    , m_services(services)
{
}

const QImage& AnimalGame::cover() const
{
    if (m_cover.isNull()) {
        m_cover = QImage(CoverWidth, CoverHeight, QImage::Format_RGB32);
        coverPicture(m_cover);
    }
    return m_cover;
}

QImage& AnimalGame::coverImage()
{
    cover();
    return m_cover;
}

bool AnimalGame::haveSet()
{
    if (m_pictures.TextCount() > 0)
        return true;
    m_services.boxes->show(m_pictures.unusableSetText(), NoPictureSetTitle);
    return false;
}

void AnimalGame::resetScore()
{
    m_AnimalScore = FullScore;
    m_AnimalTries = 0;
    m_AnimalOver = false;
    m_progress = FullGauge;
    m_screen.setPostep(m_progress);
    m_screen.setNazwa(QString());
    m_results.start(m_services);
}

Status AnimalGame::FormShow()
{
    if (!haveSet())
        return success();
    m_AnimalScore = FullScore;
    m_AnimalNumber = RandomPictureNumber(m_random, m_pictures.TextCount());
    m_screen.setNrEdit(pictureNumberText(m_AnimalNumber));
    if (Status loaded = LoadAnimal(m_AnimalNumber); !loaded)
        return loaded;
    resetScore();
    m_screen.setNrButEnabled(true);
    m_screen.setNastepnyEnabled(true);
    m_screen.setNazwaEdit(AnswerPrompt);
    newGameReading();
    return success();
}

Status AnimalGame::NastepnyClick()
{
    if (!haveSet())
        return success();
    m_AnimalNumber = RandomPictureNumber(m_random, m_pictures.TextCount());
    // The old picture is hidden while the new one loads.
    CoverPicture();
    if (Status loaded = LoadAnimal(m_AnimalNumber); !loaded)
        return loaded;
    m_screen.setNrEdit(pictureNumberText(m_AnimalNumber));
    resetScore();
    m_screen.setNastepnyEnabled(false);
    m_screen.setNrButEnabled(false);
    m_screen.setNazwaEdit(AnswerPrompt);
    newGameReading();
    return success();
}

Status AnimalGame::NrButClick(const QString& nrEditText)
{
    if (!haveSet())
        return success();
    const NumberBoxChoice choice = pictureFromNumberBox(nrEditText, m_random, m_pictures.TextCount());
    m_AnimalNumber = choice.number;
    if (choice.showInBox)
        m_screen.setNrEdit(pictureNumberText(m_AnimalNumber));
    CoverPicture();
    if (Status loaded = LoadAnimal(m_AnimalNumber); !loaded)
        return loaded;
    resetScore();
    m_screen.setNastepnyEnabled(false);
    m_screen.setNrButEnabled(false);
    m_screen.setNazwaEdit(AnswerPrompt);
    newGameReading();
    return success();
}

Status AnimalGame::LoadAnimal(int N)
{
    m_AnimalName = PictureName(m_pictures.SetTexts(), N);
    m_AnimalDescription = splitCaptionLine(m_pictures.SetTexts().value(N - 1)).description;
    if (Status loaded = m_pictures.LoadSetPicture(N, m_SetPicture); !loaded)
        return loaded;
    PickStartTiles();
    CoverPicture();
    ShowStartTiles();
    return success();
}

void AnimalGame::PickStartTiles()
{
    m_random.reseed();
    // Each draw is compared with all six slots, the ones not yet filled in
    // this game included (they still hold the last game's tiles), so the six
    // tiles are distinct.
    for (int i = 1; i <= StartTileCount; ++i) {
        int t = 0;
        do {
            t = m_random.random(StartTileRange);
        } while (std::find(m_StartTiles.begin() + 1, m_StartTiles.end(), t) != m_StartTiles.end());
        m_StartTiles[i] = t;
    }
}

void AnimalGame::CoverPicture()
{
    coverPicture(coverImage());
    m_uncovered.fill(false);
    m_screen.coverChanged(m_cover.rect());
}

void AnimalGame::ShowStartTiles()
{
    for (int i = 1; i <= StartTileCount; ++i)
        UncoverTile(m_StartTiles[i]);
}

void AnimalGame::UncoverTile(int tile)
{
    showTile(coverImage(), m_SetPicture, tile);
    if (tile >= 0 && tile < int(m_uncovered.size()))
        m_uncovered[tile] = true;
    m_screen.coverChanged(tileOnCover(tile));
}

void AnimalGame::revealPicture()
{
    showWholePicture(coverImage(), m_SetPicture);
    m_uncovered.fill(true);
    m_screen.coverChanged(pictureOnCover());
}

void AnimalGame::penalty()
{
    --m_AnimalScore;
    ++m_AnimalTries;
    m_progress = std::max(0, m_progress - PenaltyOnGauge);
    m_screen.setPostep(m_progress);
}

void AnimalGame::Rys1Click(int x, int y)
{
    if (m_AnimalOver)
        return;
    const int tile = tileAt(x, y);
    if (tile < 0)
        return;
    UncoverTile(tile);
    penalty();
    m_screen.setNazwa(QString());
    m_screen.focusNazwaEdit();
    if (m_AnimalScore < LowestScore) {
        ShowGrade();
        revealPicture();
    }
}

void AnimalGame::CheckAnswer(const QString& answer)
{
    if (m_AnimalOver)
        return;
    if (answer == m_AnimalName) {
        ShowGrade();
        revealPicture();
        m_services.sound->play(Sound::Plum, SoundMode::Async);
        m_AnimalOver = true;
        m_screen.setNastepnyEnabled(true);
        m_screen.setNrButEnabled(true);
        return;
    }
    penalty();
    m_screen.setNazwa(QStringLiteral("NIESTETY NIE"));
    m_services.reading->announce(QStringLiteral("NIESTETY NIE"));
    m_services.sound->play(Sound::Plim, SoundMode::Async);
    if (m_AnimalScore < LowestScore) {
        ShowGrade();
        revealPicture();
        m_services.sound->play(Sound::Plim, SoundMode::Async);
        m_AnimalOver = true;
        m_screen.setNastepnyEnabled(true);
        m_screen.setNrButEnabled(true);
    }
}

QString AnimalGame::gradeText(int AnimalScore, int AnimalTries)
{
    const QString tries = QStringLiteral("Prób %1 - ").arg(AnimalTries);
    if (AnimalScore >= 46 && AnimalScore <= 50)
        return tries + QStringLiteral("Fantastycznie");
    if (AnimalScore >= 41 && AnimalScore <= 45)
        return tries + QStringLiteral("Nieźle");
    if (AnimalScore >= 36 && AnimalScore <= 40)
        return tries + QStringLiteral("Pracuj");
    if (AnimalScore >= LowestScore && AnimalScore <= 35)
        return tries + QStringLiteral("Bardzo słabo");
    return QStringLiteral("Niestety - nie udało się");
}

// A new animal: what was read for the last one no longer applies, and F5
// reads the prompt of the answer box.
void AnimalGame::newGameReading()
{
    m_services.reading->stop();
    m_services.reading->setAgainText(AnswerPrompt);
}

// The game ends here, won or lost: the grade is read with the animal's name
// and description.
void AnimalGame::ShowGrade()
{
    if (m_results.running()) {
        ResultRecord r = m_results.finish(m_services, m_AnimalName, m_AnimalScore >= LowestScore && m_AnimalScore <= FullScore);
        // The tiles the pupil paid for: those shown at the start are free.
        r.tilesUncovered = std::max(0, int(std::count(m_uncovered.begin(), m_uncovered.end(), true)) - StartTileCount);
        m_results.record(m_services, std::move(r));
    }
    m_screen.setNazwa(gradeText(m_AnimalScore, m_AnimalTries));
    QString spoken = gradeText(m_AnimalScore, m_AnimalTries) + QStringLiteral(". ") + m_AnimalName + QLatin1Char('.');
    if (!m_AnimalDescription.isEmpty())
        spoken += QLatin1Char(' ') + m_AnimalDescription;
    m_services.reading->announce(spoken);
    if (m_AnimalScore >= LowestScore && m_AnimalScore <= FullScore)
        return;
    // Lost: the pupil is shown the right name.
    m_screen.setNazwaEdit(m_AnimalName);
    m_screen.setNastepnyEnabled(true);
    m_services.sound->play(Sound::Plim, SoundMode::Async);
    m_AnimalOver = true;
}

} // namespace lumora
