// SPDX-License-Identifier: GPL-3.0-or-later
#include "doc/ProgramState.h"

#include "model/ModelState.h"
#include "model/Settings.h"

// Resets the shared globals by assigning freshly constructed values, then the settings.
DocState g_doc;

void ResetProgramState()
{
    g_model = ModelState {};
    g_doc = DocState {};
    ResetSettings();
}
