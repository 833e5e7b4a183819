// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quiz/RegisterNumberDialog.h"
#include "activities/quiz/TForm2.h"
#include "support/Fakes.h"
#include "ui/Announcer.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Timer.h"

#include <QAccessible>
#include <QtTest>

using namespace lumora;

namespace {

// Every record names its right answer "dobra<id>"; the key puts it first,
// second or third among the answers.
QString fixtureRecord(int id)
{
    const int key = id % 3 + 1;
    QStringList answers = { QStringLiteral("zła%1a").arg(id), QStringLiteral("zła%1b").arg(id) };
    answers.insert(key - 1, QStringLiteral("dobra%1").arg(id));
    return QStringLiteral("Pytanie %1*%2*%3").arg(id).arg(answers.join(QLatin1Char('*'))).arg(key);
}

struct QuizWindow {
    test::FakeServices fakes;
    Random random { Random::Seeding::Fixed, 5 };
    int activity = 1;
    TForm2 form { nullptr, fakes.services(), random, fixtureRecord, [this] { return activity; } };

    QuizWindow()
    {
        form.showForm();
        form.StartQuiz(QuizBank::A);
    }
    std::array<ui::Label*, 3> labels() const { return { form.LOdp1, form.LOdp2, form.LOdp3 }; }
    ui::Label* rightLabel() const
    {
        for (ui::Label* l : labels())
            if (l->caption().startsWith(QLatin1String("dobra")))
                return l;
        return nullptr;
    }
    ui::Label* wrongLabel() const
    {
        for (ui::Label* l : labels())
            if (l->caption().startsWith(QStringLiteral("zła")))
                return l;
        return nullptr;
    }
    void clickArrow() { QTest::mouseClick(form.ImNastepny, Qt::LeftButton); }
};

// The keyboard as a pupil has it: the window active, keys going to
// whatever holds the focus.
void activate(QWidget* w)
{
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void press(int key)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(key));
}

int countSounds(const test::RecordingSound& s, Sound sound, SoundMode mode)
{
    return int(std::count_if(s.played.begin(), s.played.end(),
        [&](const auto& p) { return p.sound == sound && p.mode == mode; }));
}

} // namespace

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

    void answerByKeyboardOnAFocusedLabel()
    {
        QuizWindow w;
        w.clickArrow();
        ui::Label* right = w.rightLabel();
        right->setFocus();
        QTest::keyClick(right, Qt::Key_Space);
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("Poprawnych: 1"));
    }

    // A series played with the keys alone: the focus starts on the arrow,
    // goes to the question while it waits (Tab leads on to the answers) and
    // back to the arrow; keys 1, 2 and 3 answer, and so do Return and Space
    // on a focused answer.
    void seriesPlayedWithTheKeysAlone()
    {
        QuizWindow w;
        activate(&w.form);
        QVERIFY(w.form.focusFirstControl());
        QVERIFY(w.form.ImNastepny->hasFocus());
        QStringList heard;
        QObject::connect(w.form.speech(), &ui::Announcer::said, [&](const QString& t) { heard << t; });
        for (int q = 1; q <= 10; ++q) {
            heard.clear();
            press(q % 2 ? Qt::Key_Return : Qt::Key_Space);
            QCOMPARE(w.form.LNrPytania->caption(), QStringLiteral("Pytanie numer: %1").arg(q));
            QVERIFY(w.form.LPytanie->hasFocus());
            // The focused question is heard whole, with its answers, and
            // is not said a second time.
            QCOMPARE(QAccessible::queryAccessibleInterface(w.form.LPytanie)->text(QAccessible::Name),
                w.form.series().questionSpeech());
            QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
            for (const QString& t : heard)
                QVERIFY2(!t.contains(w.form.LPytanie->caption()), qPrintable(t));
            const auto labels = w.labels();
            const int right = int(std::find(labels.begin(), labels.end(), w.rightLabel()) - labels.begin()) + 1;
            if (q <= 4) {
                press(Qt::Key_0 + right);
            } else if (q <= 8) {
                for (int tab = 0; tab < right; ++tab)
                    press(Qt::Key_Tab);
                QVERIFY(w.rightLabel()->hasFocus());
                press(q % 2 ? Qt::Key_Return : Qt::Key_Space);
            } else {
                press(Qt::Key_0 + right % 3 + 1); // a wrong one
            }
            QVERIFY(!w.form.ZegF3.enabled());
            QVERIFY(w.form.ImNastepny->hasFocus());
            // The arrow, where the focus comes back, says how it went, and
            // so the verdict is not said a second time; at the end of the
            // series it says the grade, and the verdict is said before it.
            const QString verdict = w.form.ImNastepny->accessibleDescription();
            const QString wrongVerdict = QStringLiteral("Źle. Dobra odpowiedź: %1.").arg(w.rightLabel()->caption());
            if (q <= 8)
                QCOMPARE(verdict, QStringLiteral("Dobrze!"));
            else if (q == 9)
                QCOMPARE(verdict, wrongVerdict);
            else
                QCOMPARE(verdict, QStringLiteral("8 odpowiedzi poprawnych - dobry. "
                                                 "Jest tak sobie. Musisz jeszcze trochę popracować."));
            heard.clear();
            QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
            const QString spoken = heard.join(QLatin1Char(' '));
            QCOMPARE(spoken.contains(QStringLiteral("Dobrze")) || spoken.contains(QStringLiteral("Źle")), q == 10);
            if (q == 10)
                QVERIFY(spoken.endsWith(wrongVerdict));
        }
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("8 odpowiedzi poprawnych - dobry"));
    }

    // Read aloud: while the question is read the clock stands still, yet
    // key 1, 2 or 3 already answers; F5 on the focused question reaches the
    // window, which asks for the reading again.
    void readQuestionWaitsForItsClockButTakesAnswers()
    {
        QuizWindow w;
        w.fakes.reading.setSwitch(true);
        activate(&w.form);
        QVERIFY(w.form.focusFirstControl());
        press(Qt::Key_Return);
        QVERIFY(!w.form.ZegF3.enabled());
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("9"));
        QVERIFY(w.form.LPytanie->hasFocus());
        QSignalSpy again(&w.form, &ui::Form::readAgainPressed);
        press(Qt::Key_F5);
        QCOMPARE(again.size(), 1);
        QCOMPARE(w.fakes.speech.said.size(), 1);
        w.fakes.speech.finish();
        QVERIFY(w.form.ZegF3.enabled());
        QVERIFY(w.form.LPytanie->hasFocus());

        press(Qt::Key_1); // answers the first label; the focus goes to the arrow
        QVERIFY(w.form.ImNastepny->hasFocus());
        press(Qt::Key_Return);
        QVERIFY(!w.form.ZegF3.enabled());
        const auto labels = w.labels();
        press(Qt::Key_0 + int(std::find(labels.begin(), labels.end(), w.rightLabel()) - labels.begin()) + 1);
        QCOMPARE(w.fakes.speech.said.last(), QStringLiteral("Dobrze!"));
        w.fakes.speech.finish();
        QVERIFY(!w.form.ZegF3.enabled()); // the answered question's clock never starts
    }

    // Keys before a question and after its answer count for nothing, and the
    // arrow hidden during a question takes no key.
    void keysOutsideAQuestionChangeNothing()
    {
        QuizWindow w;
        activate(&w.form);
        w.form.focusFirstControl();
        QTest::keyClick(&w.form, Qt::Key_2);
        QCOMPARE(w.form.LOcena->caption(), QString());
        press(Qt::Key_Return);
        press(Qt::Key_1);
        const QString score = w.form.LOcena->caption();
        QTest::keyClick(&w.form, Qt::Key_2);
        QTest::keyClick(&w.form, Qt::Key_3);
        QCOMPARE(w.form.LOcena->caption(), score);
        QCOMPARE(w.fakes.sound.played.size(), 1);
    }

    void screenReaderNamesTheQuiz()
    {
        QuizWindow w;
        w.clickArrow();
        QAccessibleInterface* arrow = QAccessible::queryAccessibleInterface(w.form.ImNastepny);
        QCOMPARE(arrow->role(), QAccessible::Button);
        QCOMPARE(arrow->text(QAccessible::Name), QStringLiteral("Następne pytanie"));
        const auto labels = w.labels();
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(labels[i]);
            QCOMPARE(answer->role(), QAccessible::Button);
            QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("%1: %2").arg(i + 1).arg(labels[i]->caption()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w.form.LPytanie)->text(QAccessible::Name),
            QStringLiteral("Pytanie numer: 1. %1. Odpowiedź 1: %2. Odpowiedź 2: %3. Odpowiedź 3: %4.")
                .arg(w.form.LPytanie->caption(), labels[0]->caption(), labels[1]->caption(), labels[2]->caption()));
        // Closed, the answers are still buttons: Orca keeps the first role it
        // saw of an object, and a label turning into a button stays a label.
        QTest::mouseClick(w.rightLabel(), Qt::LeftButton);
        for (ui::Label* l : labels)
            QCOMPARE(QAccessible::queryAccessibleInterface(l)->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.form.TimeLab)->text(QAccessible::Name), QStringLiteral("9"));
    }

    // What a pupil who listens hears: the question with its numbered
    // answers as it appears, the verdict once, the grade after the last
    // verdict, and nothing of the last series when the quiz opens again.
    void speechFollowsTheQuiz()
    {
        QuizWindow w;
        // The keyboard is elsewhere (a pupil with the mouse): no focus move
        // says anything here, so everything is said.
        QWidget elsewhere;
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        elsewhere.show();
        activate(&elsewhere);
        elsewhere.setFocus();
        QStringList heard;
        QObject::connect(w.form.speech(), &ui::Announcer::said, [&](const QString& t) { heard << t; });
        QTRY_COMPARE(heard.size(), 1);
        QVERIFY(heard[0].startsWith(QStringLiteral("Sprawdź, ile wiesz. By rozpocząć kliknij na strzałkę.")));
        QVERIFY(heard[0].endsWith(QStringLiteral("Escape wraca do menu.")));
        for (int q = 1; q <= 10; ++q) {
            heard.clear();
            w.clickArrow();
            const auto labels = w.labels();
            QTRY_COMPARE(heard.size(), 1);
            QCOMPARE(heard[0], QStringLiteral("Pytanie numer: %1. %2. Odpowiedź 1: %3. Odpowiedź 2: %4. Odpowiedź 3: %5.")
                                   .arg(q)
                                   .arg(w.form.LPytanie->caption(), labels[0]->caption(), labels[1]->caption(),
                                       labels[2]->caption()));
            heard.clear();
            const QString right = w.rightLabel()->caption();
            if (q % 2)
                QTest::mouseClick(w.rightLabel(), Qt::LeftButton);
            else
                QTest::mouseClick(w.wrongLabel(), Qt::LeftButton);
            QTRY_VERIFY(!heard.isEmpty());
            QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
            const QString verdict = q % 2 ? QStringLiteral("Dobrze!") : QStringLiteral("Źle. Dobra odpowiedź: %1.").arg(right);
            // The test's pause takes no time, so the grade may come in the
            // same breath as the verdict: never before it.
            if (q < 10)
                QCOMPARE(heard.join(QLatin1Char(' ')), verdict);
            else
                QCOMPARE(heard.join(QLatin1Char(' ')), verdict + QStringLiteral(" 5 odpowiedzi poprawnych - niedostateczny. "
                                                                               "Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj."));
        }
        heard.clear();
        w.form.StartQuiz(QuizBank::A);
        QTRY_COMPARE(heard.size(), 1);
        QVERIFY(!heard[0].contains(QStringLiteral("Dobr")));
        QVERIFY(!heard[0].contains(QStringLiteral("Źle")));
        QCOMPARE(w.form.ImNastepny->accessibleDescription(), QString());
    }

    // While a screen reader runs and no time was chosen, a question gives
    // the long time and the quiz's description says so; a chosen time holds.
    void screenReaderGetsTheLongTimeUnlessOneIsChosen()
    {
        QuizWindow w;
        w.fakes.reading.setScreenReader(true);
        w.form.StartQuiz(QuizBank::A);
        QVERIFY2(w.form.accessibleDescription().contains(QStringLiteral("czytnik ekranu, więc na każde pytanie jest 30 sekund")),
            qPrintable(w.form.accessibleDescription()));
        w.clickArrow();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("30"));

        w.form.setQuestionTime([] { return 9; });
        w.form.StartQuiz(QuizBank::A);
        QVERIFY(!w.form.accessibleDescription().contains(QStringLiteral("czytnik")));
        w.clickArrow();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("9"));

        w.form.setQuestionTime([] { return std::nullopt; });
        w.fakes.reading.setScreenReader(false);
        w.form.StartQuiz(QuizBank::A);
        w.clickArrow();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("9"));
    }

    // The score is said on W, the question again on P; neither answers.
    void scoreAndQuestionOnRequest()
    {
        QuizWindow w;
        activate(&w.form);
        w.form.focusFirstControl();
        press(Qt::Key_Return);
        QStringList heard;
        QObject::connect(w.form.speech(), &ui::Announcer::said, [&](const QString& t) { heard << t; });
        QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
        heard.clear();
        press(Qt::Key_W);
        QTRY_COMPARE(heard.size(), 1);
        QCOMPARE(heard[0], QStringLiteral("Pytanie numer: 1. Poprawnych: 0. Pozostało sekund: 9."));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ShiftModifier); // a capital P too
        QTRY_COMPARE(heard.size(), 2);
        QVERIFY(heard[1].startsWith(QStringLiteral("Pytanie numer: 1. ") + w.form.LPytanie->caption()));
        QVERIFY(w.form.series().AnswerOpen);
        QVERIFY(w.fakes.sound.played.isEmpty());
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
