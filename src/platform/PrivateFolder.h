// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Makes the folder (and missing parents) with mode 0700 unless it exists. True when it is then
// a real folder of this user's, not a symbolic link: one planted by someone else is never used.
bool MakePrivateFolder(const QString& path);

// "<temp>/Fusenpad97-<uid>", the user's own folder in the shared temporary folder, made when
// create is set; empty when it is missing or taken by something that is not the user's folder.
QString PrivateTempFolder(bool create = true);
