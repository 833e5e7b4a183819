// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PictureData.h"
#include "data/ResultsFile.h"
#include "data/Settings.h"
#include "data/UserFolders.h"
#include "shell/DesktopSession.h"
#include "shell/ProgramState.h"
#include "shell/DataHooks.h"
#include "shell/PaintReport.h"
#include "shell/ProgramWindows.h"
#include "shell/ScreenScale.h"
#include "shell/TForm1.h"
#include "ui/ErrorReport.h"
#include "ui/ProgramFont.h"
#include "ui/FocusStyle.h"
#include "ui/InputWatch.h"
#include "ui/QtServices.h"
#include "ui/QtTranslations.h"
#include "ui/QtSpeech.h"
#include "ui/ScreenReaderWatch.h"
#include "ui/Accessible.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QThreadPool>
#include <QTimer>
#include <memory>

using namespace lumora;

int main(int argc, char** argv)
{
    requireDesktopSession("lumora");
    ui::usePolishFormats();
    std::unique_ptr<ui::Application> app = shell::startApplication(argc, argv);
    // Qt spreads the conversion of a large picture over a thread per core.
    // The largest picture here is the 800 x 572 background, converted in
    // about a millisecond on one thread, while every thread more keeps its
    // stack and its own memory arena for as long as the program runs.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    ui::loadQtPolish(*app);
    desktopSessionFound();
    ui::installProgramFont();
    app->setStyle(ui::makeFocusStyle());
    ui::watchInput(*app);
    // Read by Qt's own PNG reader: left to guess, Qt would load every image
    // plugin to ask whether it knows the format.
    QImageReader iconReader(QStringLiteral(":/res/MAINICON.png"), "PNG");
    iconReader.setAutoDetectImageFormat(false);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(iconReader.read()));
    app->setWindowIcon(icon);

    ui::QtServices platform;
    program().services = platform.services();
    ui::setErrorBoxes(&platform.boxes);
    shell::installPictureLoader();
    std::unique_ptr<shell::ShellData> data = shell::startData(program().services);

    // A line edit lays out its empty text in the application's font while it
    // is being made, before it takes its window's font: made while the
    // program font is the application's, it loads no second font for that
    // moment. Message boxes and tooltips keep the desktop's font.
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(ui::programFont());
    shell::ProgramWindows windows = shell::createWindows(program().services, data.get());
    QApplication::setFont(desktopFont);
    std::unique_ptr<shell::TForm1> mainWindow(windows.Form1);

    // The speech service is reached on a thread of its own, and only once
    // speech is wanted (reading aloud on, F5, the settings dialog): nothing
    // on the way to the first picture waits for it, and a program that never
    // speaks holds neither the thread nor the service's connection. The
    // screen reader is looked for then too, or as soon as one turns on the
    // program's accessibility.
    ui::QtSpeech speech;
    ui::ScreenReaderWatch screenReader;
    screenReader.setHandler([&platform](bool running) { platform.reading.setScreenReader(running); });
    platform.reading.setSpeech(&speech);
    platform.reading.setStarter([&speech, &screenReader] {
        // Still on the way to the first picture: a moment later.
        QTimer::singleShot(300, &speech, [&speech, &screenReader] {
            screenReader.start();
            speech.start();
        });
    });
    ui::AccessibilityActivation activation([&screenReader] { screenReader.start(); });

    if (qEnvironmentVariableIsSet("LUMORA_REPORT_PAINT"))
        shell::reportFirstPaint(mainWindow->ImTlo);
    mainWindow->show();
    // The program folder is known once the window has been shown. Results
    // wait in the user's own folder until the teacher's folder takes them;
    // what an earlier run could not deliver goes now, on the results' own
    // thread.
    // The outbox sits beside the user's Lumo.ini (the program folder on
    // Linux, %LOCALAPPDATA%\Lumora on Windows, where the program folder is
    // read-only).
    const QString userFolder = programFolders(program().ProgramDir, QProcessEnvironment::systemEnvironment()).settings;
    platform.results.configure(userFolder + QStringLiteral("/Wyniki-do-wyslania"),
        [] { return program().settings ? program().settings->Wyniki : QString(); });
    // A picture game's set is told apart by its questions, as the quiz on
    // the same set tells it, or by its captions when it has none.
    platform.results.setCurrentSet([] {
        PictureData* data = program().data;
        if (!data)
            return std::pair<QString, QString> {};
        return std::pair { data->currentSetName(), contentChecksum(data->SetQuestions.isEmpty() ? data->SetTexts : data->SetQuestions) };
    });
    // The settings are read once the window is on the screen; what waits
    // goes after that.
    QTimer::singleShot(500, mainWindow.get(), [&platform] { platform.results.deliverWaiting(); });
    const int result = app->exec();
    platform.reading.setSpeech(nullptr);
    return result;
}
