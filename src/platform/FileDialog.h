// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// File dialogs through one place so tests can answer them in advance.
class FileDialog {
public:
    static QString getOpenFileName(const QString& caption, const QString& dir, const QString& filter);
    static void setNextFileName(const QString& name); // empty = cancelled
    static QString lastDir(); // the folder the last dialog opened in (shown or answered)
};
