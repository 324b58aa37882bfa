// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the login entry as the options sheet does: autostart_entry PROGRAM [DATA-DIR]
#include <QCoreApplication>
#include <QFile>

#include "platform/Autostart.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString dataDir = argc > 2 ? QFile::decodeName(argv[2]) : QString();
    return EnableAutostart({ QFile::decodeName(argv[1]), QStringLiteral("--autostart") }, dataDir) ? 0 : 1;
}
