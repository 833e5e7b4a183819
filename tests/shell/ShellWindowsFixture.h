// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the main window and its dialogs share: settings and
// picture sets in memory, test pictures, and the nine windows made afresh
// for each test with recording services.

#include "shell/ProgramState.h"
#include "shell/CloseQuestion.h"
#include "shell/Efekty.h"
#include "shell/ProgramWindows.h"
#include "shell/TFAutor.h"
#include "ui/Announcer.h"
#include "shell/TForm1.h"
#include "shell/TFUstawienia.h"
#include "shell/TFWyborZestawu.h"
#include "ui/ComboList.h"
#include <QRadioButton>
#include "activities/naturalists/NaturalistReader.h"
#include "activities/naturalists/TFOdkrywcy.h"
#include "activities/continents/TFmapy.h"
#include "activities/quiz/TForm2.h"
#include "activities/puzzle/TFormPuz.h"
#include "activities/recognise/TFormGdzie.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "data/Grafika.h"
#include "ui/ColorButton.h"
#include "ui/ImageControl.h"
#include "support/Fakes.h"
#include "support/ModalRescue.h"
#include "ui/ErrorReport.h"
#include "ui/FocusRing.h"
#include "ui/ResourcePictures.h"

#include <QRadioButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <climits>
#include <QtTest>

namespace lumora::shell {

// Settings and picture sets in memory, recording what the windows ask for.
class FakeShellData final : public ShellData {
public:
    int setIndex = 0, tempo = 3, blokada = 1, czytaj = 0, sets = 3, czas = 9, dziennik = 0;
    QString wyniki;
    bool czasChosen = true;
    QStringList log;
    bool saveFails = false;
    QList<int> unreadableSets; // sets whose captions can't be read

    int SetIndex() const override { return setIndex; }
    void setSetIndex(int v) override { setIndex = v; }
    int Tempo() const override { return tempo; }
    void setTempo(int v) override { tempo = v; }
    int Blokada() const override { return blokada; }
    void setBlokada(int v) override { blokada = v; }
    int CzasPytania() const override { return czas; }
    void setCzasPytania(int v) override
    {
        czas = v;
        czasChosen = true;
    }
    bool CzasPytaniaChosen() const override { return czasChosen; }
    int Czytaj() const override { return czytaj; }
    void setCzytaj(int v) override { czytaj = v; }
    QString Wyniki() const override { return wyniki; }
    void setWyniki(const QString& v) override { wyniki = v; }
    int Dziennik() const override { return dziennik; }
    void setDziennik(int v) override { dziennik = v; }
    int SetCount() const override { return sets; }
    Status LoadSettings(const QString& dir) override
    {
        log << "load settings " + dir;
        return success();
    }
    Status SaveSettings() override
    {
        log << QStringLiteral("save %1 %2 %3").arg(setIndex).arg(tempo).arg(blokada);
        if (saveFails)
            return Error { QStringLiteral("Nie można zapisać pliku Lumo.ini") };
        return success();
    }
    Status OpenPictureData(const QString&, QStringList& items) override
    {
        log << "open picture data";
        items = { "Zestaw nr 1", "Zestaw nr 2", "Zestaw nr 3" };
        return success();
    }
    void ClosePictureData() override { log << "close picture data"; }
    bool LoadSetTexts() override
    {
        log << QStringLiteral("load texts %1").arg(setIndex);
        return !unreadableSets.contains(setIndex);
    }
};

inline QImage picture(int w, int h, int seed)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 5 + seed) & 255, (y * 9 + seed) & 255, (x * y + seed) & 255));
    return img;
}

inline Result<QImage> testPictures(const QString& name)
{
    if (name == "TloGlowne")
        return picture(800, 572, 1);
    if (name == "PodOkrogle")
        return picture(178, 496, 2);
    if (name == "Missing")
        return Error { "Brak zasobu Missing" };
    return picture(313, 27, int(qHash(name) & 255));
}

// A key as the window system hands it over: to the window, which passes it
// to the control with the focus.
inline void windowKey(QWidget* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent e(type, key, modifiers);
    QCoreApplication::sendEvent(window->windowHandle(), &e);
}

// Ctrl with a letter: Ctrl down, the letter down and up, Ctrl up.
inline void shortcut(QWidget* window, Qt::Key letter)
{
    windowKey(window, QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    windowKey(window, QEvent::KeyPress, letter, Qt::ControlModifier);
    windowKey(window, QEvent::KeyRelease, letter, Qt::ControlModifier);
    windowKey(window, QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
}

// Presses and releases a key on whatever has the keyboard focus.
inline void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key(key), mods);
}

// The windows of one test, made by setUp (a test's init) and ended by
// tearDown (its cleanup).
struct ShellWindowsFixture {
    FakeShellData m_data;
    test::FakeServices m_fakes;
    test::RecordingBoxes m_errors;
    ProgramWindows w {};

    TForm1* form1() { return w.Form1; }

    void setUp()
    {
        ui::setPictureLoader(testPictures);
        ui::setErrorBoxes(&m_errors);
        m_errors.shown.clear();
        m_data = FakeShellData();
        m_fakes.waits.onProcess = nullptr;
        m_fakes.waits.processed = 0;
        m_fakes.reading.clear(); // nothing may call back into the last test's windows
        m_fakes.speech.setState(SpeechState::Ready);
        m_fakes.reading.setScreenReader(false);
        m_fakes.reading.setSwitch(false);
        program().services = m_fakes.services(); // what the activity windows use
        w = createWindows(m_fakes.services(), &m_data);
        form1()->setWorkArea(QRect(60, 0, 964, 768));
        form1()->show();
        QCoreApplication::processEvents(); // the data start-up follows the show
    }
    void tearDown()
    {
        delete w.Form1;
        ui::setErrorBoxes(nullptr);
    }
    // Gives the main window the keyboard, as a pupil's first click would.
    void activate()
    {
        QApplication::setActiveWindow(form1());
        QVERIFY(QTest::qWaitForWindowActive(form1()));
    }
};

} // namespace lumora::shell
