// SPDX-License-Identifier: GPL-3.0-or-later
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

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <memory>

using namespace lumora;

int main(int argc, char** argv)
{
    requireDesktopSession("lumora");
    std::unique_ptr<ui::Application> app = shell::startApplication(argc, argv);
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

    shell::ProgramWindows windows = shell::createWindows(program().services, data.get());
    std::unique_ptr<shell::TForm1> mainWindow(windows.Form1);

    // The speech service is reached on a thread of its own once the window
    // is up: nothing on the way to the first picture waits for it.
    ui::QtSpeech speech;
    platform.reading.setSpeech(&speech);
    speech.setScreenReaderHandler([&platform](bool running) { platform.reading.setScreenReader(running); });
    QTimer::singleShot(300, &speech, &ui::QtSpeech::start);

    if (qEnvironmentVariableIsSet("LUMORA_REPORT_PAINT"))
        shell::reportFirstPaint(mainWindow->ImTlo);
    mainWindow->show();
    const int result = app->exec();
    platform.reading.setSpeech(nullptr);
    return result;
}
