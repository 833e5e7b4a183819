// SPDX-License-Identifier: GPL-3.0-or-later
#include "PakTool.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return lumora::pak::run(app.arguments().mid(1), out, err);
}
