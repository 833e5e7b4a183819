// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz window offscreen, played with the mouse: the start, series to a
// grade, the clock and its limits, long answers and the register number.

#include "QuizWindowRig.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;

class TestQuizWindow : public QObject {
    Q_OBJECT
private slots:
    void showsArrowAndStartPromptWithClockStopped()
    {
        QuizWindow w;
        QCOMPARE(w.form.size(), QSize(433, 357));
        QCOMPARE(w.form.ImNastepny->picture().size(), QSize(94, 58));
        QVERIFY(w.form.PNastepny->isVisible());
        QCOMPARE(w.form.LPytanie->caption(), QStringLiteral("By rozpocząć kliknij na strzałkę"));
        QVERIFY(!w.form.ZegF3.enabled());
        QCOMPARE(w.form.ZegF3.interval(), 1000);
        // An answer clicked before the first question changes nothing.
        QTest::mouseClick(w.form.LOdp2, Qt::LeftButton);
        QVERIFY(w.fakes.sound.played.isEmpty());
        QCOMPARE(w.form.LOcena->caption(), QString());
    }

    void arrowOnlyAsksForAQuizActivity()
    {
        QuizWindow w;
        w.activity = 3;
        w.clickArrow();
        QCOMPARE(w.form.LNrPytania->caption(), QString());
        w.activity = 1;
        w.clickArrow();
        QCOMPARE(w.form.LNrPytania->caption(), QStringLiteral("Pytanie numer: 1"));
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("Poprawnych: 0"));
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("9"));
        QVERIFY(w.form.ZegF3.enabled());
        QVERIFY(!w.form.PNastepny->isVisible());
    }

    // Seven right answers and three wrong ones, clicked on the labels.
    void seriesPlayedThroughTheLabelsEndsWithAGrade()
    {
        QuizWindow w;
        bool gradeShownBeforePause = false;
        for (int q = 1; q <= 10; ++q) {
            w.clickArrow();
            QCOMPARE(w.form.LNrPytania->caption(), QStringLiteral("Pytanie numer: %1").arg(q));
            ui::Label* right = w.rightLabel();
            ui::Label* wrong = w.wrongLabel();
            QVERIFY2(right && wrong, qPrintable(w.form.LOdp1->caption() + "/" + w.form.LOdp2->caption() + "/" + w.form.LOdp3->caption() + " q" + QString::number(q)));
            if (q == 10) {
                // The window must show the grade before the pause holds it.
                w.fakes.waits.onProcess = [&] {
                    gradeShownBeforePause = !w.form.PNastepny->isVisible()
                        && w.form.LOcena->caption() == QStringLiteral("7 odpowiedzi poprawnych - dostateczny");
                };
            }
            if (q <= 7) {
                QTest::mouseClick(right, Qt::LeftButton);
                QCOMPARE(right->fontColor(), QColor(Qt::blue));
            } else {
                QTest::mouseClick(wrong, Qt::LeftButton);
                QCOMPARE(wrong->fontColor(), QColor(Qt::blue));
                QCOMPARE(right->fontColor(), QColor(Qt::red));
            }
            QVERIFY(!w.form.ZegF3.enabled());
            QVERIFY(w.form.PNastepny->isVisible());
        }
        QVERIFY(gradeShownBeforePause);
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("7 odpowiedzi poprawnych - dostateczny"));
        QCOMPARE(w.form.LPytanie->caption(), QStringLiteral("Sam widzisz - nie jest za dobrze."));
        QCOMPARE(w.form.LNrPytania->caption(), QStringLiteral("Pytanie numer: 10"));
        QCOMPARE(w.fakes.waits.pauses, QList<int> { 3000 });
        QCOMPARE(countSounds(w.fakes.sound, Sound::Plum, SoundMode::Sync), 7);
        QCOMPARE(countSounds(w.fakes.sound, Sound::Plim, SoundMode::Sync), 3);
        QCOMPARE(countSounds(w.fakes.sound, Sound::Plum, SoundMode::Async), 1);

        // The next series starts from question 1 with a fresh score.
        w.clickArrow();
        QCOMPARE(w.form.LNrPytania->caption(), QStringLiteral("Pytanie numer: 1"));
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("Poprawnych: 0"));
    }

    void unansweredQuestionTimesOutThroughTheClock()
    {
        QuizWindow w;
        w.clickArrow();
        ui::Label* right = w.rightLabel();
        for (int i = 0; i < 8; ++i)
            emit w.form.ZegF3.timeout();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("1"));
        QVERIFY(w.form.ZegF3.enabled());
        QVERIFY(w.fakes.sound.played.isEmpty());
        emit w.form.ZegF3.timeout();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("0"));
        QCOMPARE(right->fontColor(), QColor(Qt::red));
        QVERIFY(!w.form.ZegF3.enabled());
        QVERIFY(w.form.PNastepny->isVisible());
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("Poprawnych: 0"));
        QCOMPARE(countSounds(w.fakes.sound, Sound::Plim, SoundMode::Sync), 1);
        // The question is closed: a late click counts for nothing.
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("Poprawnych: 0"));
    }

    // With no limit the clock shows so and does not run; the question
    // waits for its answer.
    void noTimeLimit()
    {
        QuizWindow w;
        w.form.setQuestionTime([] { return 0; });
        auto* words = w.form.findChild<ui::Label*>(QStringLiteral("NoLimit"));
        QVERIFY(words && !words->isVisible());
        w.clickArrow();
        // Words a pupil reads in the dial, not a sign: no seconds at all.
        QCOMPARE(w.form.TimeLab->caption(), QString());
        QVERIFY(words->isVisible());
        QCOMPARE(words->caption(), QStringLiteral("bez\nlimitu"));
        QCOMPARE(words->accessibleName(), QStringLiteral("Bez limitu czasu"));
        QVERIFY(!w.form.ZegF3.enabled());
        QVERIFY(w.form.series().AnswerOpen);
        w.form.setQuestionTime([] { return 30; });
        QTest::mouseClick(w.rightLabel(), Qt::LeftButton);
        QVERIFY(words->isVisible()); // until the next question
        w.clickArrow();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("30"));
        QVERIFY(!words->isVisible());
        QVERIFY(w.form.ZegF3.enabled());
    }

    // A long answer wraps onto a second line in its bar at the full size of
    // the letters; only one too long for two lines is drawn smaller. The
    // set editor's warning agrees with what is shown.
    void longAnswerWrapsBeforeGettingSmaller_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("fullSize");
        QTest::addColumn<bool>("whole");
        QTest::newRow("one line") << 30 << true << true;
        QTest::newRow("two lines") << 70 << true << true;
        QTest::newRow("smaller") << 110 << false << true;
        QTest::newRow("past the smallest") << 190 << false << false;
    }

    void longAnswerWrapsBeforeGettingSmaller()
    {
        QFETCH(int, length);
        QFETCH(bool, fullSize);
        QFETCH(bool, whole);
        QString answer;
        while (answer.size() < length)
            answer += QStringLiteral("ptak brodzący w płytkiej wodzie ");
        answer = answer.left(length).trimmed();
        test::FakeServices fakes;
        Random random { Random::Seeding::Fixed, 5 };
        TForm2 form { nullptr, fakes.services(), random,
            [&](int) { return QStringLiteral("Kto to?*%1*b*c*1").arg(answer); }, [] { return 1; } };
        form.showForm();
        form.StartQuiz(QuizBank::A);
        QTest::mouseClick(form.ImNastepny, Qt::LeftButton);
        ui::Label* shown = nullptr;
        for (ui::Label* l : { form.LOdp1, form.LOdp2, form.LOdp3 })
            if (l->caption() == answer)
                shown = l;
        QVERIFY(shown);
        QCOMPARE(shown->shownPixelSize() == shown->font().pixelSize(), fullSize);
        QCOMPARE(TForm2::showsWhole(1, answer), whole);
        // Every answer label lies inside its bar on the background.
        QVERIFY(shown->y() >= 133 && shown->height() >= 2 * QFontMetrics(shown->font()).height());
        if (whole) {
            QFont f = shown->font();
            f.setPixelSize(shown->shownPixelSize());
            const QRect need = QFontMetrics(f).boundingRect(QRect(QPoint(), QSize(shown->width(), 1000)), Qt::TextWordWrap, answer);
            QVERIFY(need.height() <= shown->height() && need.width() <= shown->width());
        }
    }

    // The menu switches to the other quiz while a question is open.
    void startingTheOtherBankStopsTheClock()
    {
        QuizWindow w;
        w.clickArrow();
        QVERIFY(w.form.ZegF3.enabled());
        w.activity = 2;
        w.form.StartQuiz(2); // the menu's code of bank B
        QVERIFY(!w.form.ZegF3.enabled());
        QCOMPARE(w.form.LPytanie->caption(), QStringLiteral("By rozpocząć kliknij na strzałkę"));
        QCOMPARE(w.form.LOdp1->caption(), QString());
        QCOMPARE(w.form.LNrPytania->caption(), QString());
        w.clickArrow();
        QVERIFY(w.form.LPytanie->caption().startsWith(QLatin1String("Pytanie 4")));
    }

    // "Numer w dzienniku": asked once, before the first question of each
    // series, and recorded with the series.
    void registerNumberIsAskedBeforeEachSeries()
    {
        QuizWindow w;
        w.fakes.results.on = true;
        int asked = 0;
        w.form.setRegisterNumberQuestion([&]() -> std::optional<int> { return ++asked == 1 ? std::optional(12) : std::nullopt; });
        for (int q = 1; q <= 10; ++q) {
            w.clickArrow();
            QCOMPARE(asked, 1);
            QTest::mouseClick(w.rightLabel(), Qt::LeftButton);
        }
        QCOMPARE(w.fakes.results.recorded.size(), 1);
        QCOMPARE(w.fakes.results.recorded[0].registerNumber, std::optional<int>(12));
        w.clickArrow();
        QCOMPARE(asked, 2);
        for (int q = 1; q <= 10; ++q) {
            QTest::mouseClick(w.rightLabel(), Qt::LeftButton);
            w.clickArrow();
        }
        QCOMPARE(w.fakes.results.recorded.size(), 2);
        QVERIFY(!w.fakes.results.recorded[1].registerNumber); // left empty
    }

    void registerNumbersOutsideTheRegisterAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number"); // 0: none
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("40") << "40" << 40;
        QTest::newRow("07") << "07" << 7;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("41") << "41" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "ab" << 0;
    }

    void registerNumbersOutsideTheRegisterAreRefused()
    {
        QFETCH(QString, typed);
        QFETCH(int, number);
        QCOMPARE(RegisterNumberDialog::numberOf(typed), number ? std::optional(number) : std::nullopt);
    }
};

QTEST_MAIN(TestQuizWindow)
#include "tst_quiz_window.moc"
