// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

// Classic dialogs keep the size they open with and carry only a close button.
void ApplyClassicDialogLook(QDialog* dialog);
// Applies the look to every dialog of the program as it opens.
void InstallClassicDialogLook();
