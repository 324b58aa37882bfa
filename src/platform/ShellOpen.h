#pragma once

#include <QString>

// Hands an address or a file to the desktop's default program, never through a shell.
bool ShellOpen(const QString& urlOrPath);
