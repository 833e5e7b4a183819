// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the quiz window share: records that name their right
// answer, the window over them with recording services, and the keyboard
// as a pupil has it.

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

namespace lumora::test {

// Every record names its right answer "dobra<id>"; the key puts it first,
// second or third among the answers.
inline QString fixtureRecord(int id)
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
inline void activate(QWidget* w)
{
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

inline void press(int key)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(key));
}

inline int countSounds(const test::RecordingSound& s, Sound sound, SoundMode mode)
{
    return int(std::count_if(s.played.begin(), s.played.end(),
        [&](const auto& p) { return p.sound == sound && p.mode == mode; }));
}

} // namespace lumora::test
