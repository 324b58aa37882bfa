// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The numeric ids of the dialogs' controls, kept in one place for what still speaks of them
// (the help pages' anchors, tests that look a control up by its id).
struct NamedControl {
    const char* form;
    int id;
    const char* name;
};

// Every named control with its id.
const NamedControl* NamedControlsBegin();
const NamedControl* NamedControlsEnd();

// The name of the control with that id inside within (or within itself); "ctl<id>" for a
// control named at run time from a resource id.
QString ControlName(const QWidget* within, int id);
