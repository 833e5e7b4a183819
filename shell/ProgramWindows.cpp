// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramWindows.h"

#include "activities/recognise/TFormGdzie.h"
#include "activities/continents/TFmapy.h"
#include "activities/naturalists/TFOdkrywcy.h"
#include "activities/quiz/TForm2.h"
#include "activities/puzzle/TFormPuz.h"

#include "shell/TFAutor.h"
#include "shell/TForm1.h"
#include "shell/TFUstawienia.h"
#include "shell/TFWyborZestawu.h"

namespace lumora::shell {

ProgramWindows createWindows(const Services& services, ShellData* data)
{
    ProgramWindows w;
    w.Form1 = new TForm1(services, data);
    // The activity windows and the about window are children of the main
    // window; the two dialogs are windows of their own, owned by it.
    w.Form2 = new TForm2(w.Form1);
    w.FormPuz = new TFormPuz(w.Form1);
    w.FormGdzie = new TFormGdzie(w.Form1);
    w.FOdkrywcy = new TFOdkrywcy(w.Form1);
    w.Fmapy = new TFmapy(w.Form1);
    w.FAutor = new TFAutor(w.Form1);
    w.FWyborZestawu = new TFWyborZestawu(w.Form1, data);
    w.FUstawienia = new TFUstawienia(w.Form1, data, services.reading);

    ActivityWindows a;
    a.Form2 = w.Form2;
    a.FormPuz = w.FormPuz;
    a.FormGdzie = w.FormGdzie;
    a.FOdkrywcy = w.FOdkrywcy;
    a.Fmapy = w.Fmapy;
    a.FAutor = w.FAutor;
    a.FWyborZestawu = w.FWyborZestawu;
    a.FUstawienia = w.FUstawienia;
    a.quizClock = &w.Form2->ZegF3;
    a.puzzleClock = w.FormPuz->Zeg1;
    TForm2* quiz = w.Form2;
    a.startQuiz = [quiz](int code) { quiz->StartQuiz(code); };
    TFOdkrywcy* naturalists = w.FOdkrywcy;
    a.selectFirstNaturalist = [naturalists] { naturalists->ListaKombo->setItemIndex(0); };
    TFWyborZestawu* chooser = w.FWyborZestawu;
    a.fillChooser = [chooser](const QStringList& items) { chooser->CWyborZestawu->setItems(items); };
    a.selectSet = [chooser](int index) { chooser->CWyborZestawu->setItemIndex(index); };
    // The quiz's start prompt names the questions of the set now current.
    QObject::connect(chooser, &TFWyborZestawu::setChosen, quiz, &TForm2::SetChanged);
    w.Form1->setActivityWindows(a);
    return w;
}

} // namespace lumora::shell
