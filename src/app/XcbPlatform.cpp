// SPDX-License-Identifier: GPL-3.0-or-later
#include "XcbPlatform.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

bool SelectXcbPlatform(const QByteArray& display)
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty() && asked != "xcb" && !asked.startsWith("xcb:")) {
        std::fprintf(stderr, "fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate("XcbPlatform", "QT_QPA_PLATFORM=%1 は使わず、xcb を使います。")
                    .arg(QString::fromLocal8Bit(asked))));
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (asked.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    // Each note releases the image behind it once painted and makes a new one when exposed: a
    // shared-memory segment costs a round trip to attach every time, a plain image none.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");

    // Qt aborts with a core dump when the platform cannot start; a missing server is the
    // common case and gets a plain message instead.
    const char* name = display.isEmpty() ? std::getenv("DISPLAY") : display.constData();
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : name, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!ok && (name == nullptr || *name == '\0'))
        std::fprintf(stderr, "fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate("XcbPlatform", "起動する X ディスプレイがありません (DISPLAY が未設定です)。")));
    else if (!ok)
        std::fprintf(stderr, "fusenpad97: %s\n",
            qPrintable(QCoreApplication::translate("XcbPlatform", "X ディスプレイ \"%1\" に接続できません。")
                    .arg(QString::fromLocal8Bit(name))));
    return ok;
}
