// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ScreenScale.h"

#include "shell/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace lumora::shell {

namespace {

const char kScaleVariable[] = "QT_SCALE_FACTOR";

double currentScale(QScreen** screen)
{
    *screen = QGuiApplication::primaryScreen();
    return *screen ? (*screen)->devicePixelRatio() : 1.0;
}

} // namespace

std::unique_ptr<ui::Application> startApplication(int& argc, char** argv)
{
    auto app = std::make_unique<ui::Application>(argc, argv);
    QScreen* screen = nullptr;
    const double scale = currentScale(&screen);
    if (!screen || scale <= 1.0)
        return app;
    const QSize pixels(qRound(screen->availableGeometry().width() * scale),
        qRound(screen->availableGeometry().height() * scale));
    const double wanted = scaleThatFits(pixels, scale);
    if (wanted >= scale)
        return app;

    // The desktop's own factor and the variable multiply; the variable is
    // set back afterwards so that programs started from here (the help's
    // browser) keep the desktop's scale.
    const bool wasSet = qEnvironmentVariableIsSet(kScaleVariable);
    const QByteArray before = qgetenv(kScaleVariable);
    bool ok = false;
    double factor = before.toDouble(&ok);
    if (!ok || factor <= 0)
        factor = 1.0;
    app.reset();
    qputenv(kScaleVariable, QByteArray::number(factor * wanted / scale, 'g', 8));
    app = std::make_unique<ui::Application>(argc, argv);
    if (wasSet)
        qputenv(kScaleVariable, before);
    else
        qunsetenv(kScaleVariable);
    return app;
}

} // namespace lumora::shell
