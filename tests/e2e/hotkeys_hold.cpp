// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the hotkeys given as "id flags vkey" triples, one after the other, prints
// "<id> ok" or "<id> refused" for each and then "<id> pressed" for every press until it is
// ended. Plays another program holding keys.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/GlobalHotkeys.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4 || (argc - 1) % 3 != 0) {
        std::fprintf(stderr, "usage: %s ID FLAGS VKEY...\n", argv[0]);
        return 2;
    }
    GlobalHotkeys hotkeys;
    QObject::connect(&hotkeys, &GlobalHotkeys::Pressed, [](int id) {
        std::printf("%d pressed\n", id);
        std::fflush(stdout);
    });
    for (int i = 1; i + 2 < argc; i += 3) {
        const int id = std::atoi(argv[i]);
        const bool ok = hotkeys.Register(id, static_cast<int>(std::strtol(argv[i + 1], nullptr, 0)),
            static_cast<int>(std::strtol(argv[i + 2], nullptr, 0)));
        std::printf("%d %s\n", id, ok ? "ok" : "refused");
    }
    std::fflush(stdout);
    return QGuiApplication::exec();
}
