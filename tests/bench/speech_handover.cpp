// SPDX-License-Identifier: GPL-3.0-or-later
// Time from a quiz question appearing to the speech service having taken
// its text (speech-dispatcher has answered that the text is queued), with
// the program's own quiz rules, reading rules and speech service. Run by
// scripts/bench-speech.sh against a private speech-dispatcher.
//
//   bench_speech_handover [QUESTIONS]   prints one line with the figures

#include "activities/quiz/QuizSeries.h"
#include "services/ReadAloud.h"
#include "resources/questions/QuestionBank.h"
#include "support/Fakes.h"
#include "ui/QtSpeech.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace lumora;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int questions = argc > 1 ? std::max(1, atoi(argv[1])) : 30;

    test::FakeServices fakes; // sounds, boxes and waits do nothing here
    ui::QtSpeech speech;
    fakes.reading.setSpeech(&speech);
    fakes.reading.setSwitch(true);
    speech.start();
    QElapsedTimer waited;
    waited.start();
    while (speech.state() == SpeechState::Starting && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (speech.state() != SpeechState::Ready) {
        std::fprintf(stderr, "the speech service is not ready (state %d)\n", int(speech.state()));
        return 1;
    }

    Random random(Random::Seeding::Fixed, 7);
    QuizSeries quiz(fakes.services(), random, LoadQuestionRecord);
    QElapsedTimer sinceQuestion;
    double handedOver = -1;
    speech.setHandOverHandler([&](double) { handedOver = double(sinceQuestion.nsecsElapsed()) / 1e6; });

    std::vector<double> times;
    for (int i = 0; i < questions; ++i) {
        quiz.StartQuiz(QuizBank::A);
        handedOver = -1;
        sinceQuestion.start();
        quiz.NextQuestion(QuizBank::A);
        QElapsedTimer limit;
        limit.start();
        while (handedOver < 0 && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (handedOver < 0) {
            std::fprintf(stderr, "question %d: the service did not take the text\n", i + 1);
            return 1;
        }
        times.push_back(handedOver);
        // The next question only once this reading has ended and the clock runs.
        while (!quiz.screen().clockRunning && limit.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    std::sort(times.begin(), times.end());
    std::printf("question shown -> text taken by the speech service, %d questions: median %.1f ms, "
                "90th percentile %.1f ms, max %.1f ms (goal < 100 ms)\n",
        questions, times[times.size() / 2], times[times.size() * 9 / 10], times.back());
    return 0;
}
