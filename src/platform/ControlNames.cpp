// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlNames.h"

#include <QWidget>
#include <iterator>

namespace {
// Finds a control's object name from its numeric id by walking one constant table. An id alone is
// ambiguous: 1022 is comboTrayIcon on one form and comboHotKeyAction on another. ControlName
// therefore takes a row only when its name also exists in the widget it is given; it does not
// compare the form column. Other code can walk the same rows through the begin and end pointers. A
// row is matched by objectName, so renaming a control means changing its row too.
const NamedControl kNamedControls[] = {
    { "colordlg", 1, "buttonOk" },
    { "colordlg", 2, "buttonCancel" },
    { "colordlg", 1001, "buttonBackColor" },
    { "colordlg", 1002, "buttonTextColor" },
    { "colordlg", 1003, "sliderRed" },
    { "colordlg", 1004, "sliderGreen" },
    { "colordlg", 1005, "sliderBlue" },
    { "colordlg", 1006, "labelPreview" },
    { "colordlg", 1011, "buttonMoreColors" },
    { "framedlg", 1, "buttonOk" },
    { "framedlg", 2, "buttonCancel" },
    { "framedlg", 1000, "labelFramePreview" },
    { "options_common", 1022, "comboTrayIcon" },
    { "options_common", 1032, "editMemoGap" },
    { "options_common", 1033, "spinMemoGap" },
    { "options_common", 1034, "checkBoxSortNew" },
    { "options_common", 1035, "checkBoxSortDel" },
    { "options_common", 1036, "checkBoxSortPos" },
    { "options_common", 1037, "checkBoxSortCont" },
    { "options_common", 1038, "checkBoxTaskBar" },
    { "options_common", 1039, "checkBoxGrid" },
    { "options_common", 1040, "checkBoxIMEMode" },
    { "options_common", 1041, "checkBoxDelConf" },
    { "options_common", 1042, "editGridSize" },
    { "options_common", 1043, "spinGridSize" },
    { "options_common", 1044, "checkBoxGridSort" },
    { "options_common", 1064, "editLogPath" },
    { "options_common", 1090, "checkBoxAllDesktops" },
    { "options_fmt", 1029, "editRest" },
    { "options_fmt", 1030, "editToday" },
    { "options_fmt", 1031, "editPass" },
    { "options_fmt", 1060, "comboTimeStamp" },
    { "options_fmt", 1061, "comboCalendar" },
    { "options_fmt", 1062, "labelTimeStampPreview" },
    { "options_fmt", 1063, "labelCalendarPreview" },
    { "options_hotkey", 1015, "checkBoxAlt" },
    { "options_hotkey", 1018, "checkBoxCtrl" },
    { "options_hotkey", 1019, "checkBoxShift" },
    { "options_hotkey", 1020, "checkBoxWin" },
    { "options_hotkey", 1021, "comboHotKeyKey" },
    { "options_hotkey", 1022, "comboHotKeyAction" },
    { "options_sheet", 1, "buttonOk" },
    { "options_sheet", 2, "buttonCancel" },
    { "options_sheet", 12320, "tabsPages" },
    { "options_signal", 1039, "editReserveTime" },
    { "options_signal", 1042, "editFileName0" },
    { "options_signal", 1043, "editFileName1" },
    { "options_signal", 1044, "editFileName2" },
    { "options_signal", 1045, "buttonTest0" },
    { "options_signal", 1046, "buttonTest1" },
    { "options_signal", 1047, "buttonTest2" },
    { "options_signal", 1048, "buttonBrowse0" },
    { "options_signal", 1049, "buttonBrowse1" },
    { "options_signal", 1050, "buttonBrowse2" },
    { "options_signal", 1051, "checkBoxTimeSignal" },
    { "searchdlg", 1094, "editSearchText" },
    { "searchdlg", 1095, "listFound" },
    { "spacedlg", 1, "buttonOk" },
    { "spacedlg", 2, "buttonCancel" },
    { "spacedlg", 1007, "editSpacingX" },
    { "spacedlg", 1008, "spinSpacingX" },
    { "spacedlg", 1009, "editSpacingY" },
    { "spacedlg", 1010, "spinSpacingY" },
    { "styleedit", 2, "buttonClose" },
    { "styleedit", 1052, "listStyles" },
    { "styleedit", 1053, "buttonDelete" },
    { "styleedit", 1054, "buttonUp" },
    { "styleedit", 1055, "buttonDown" },
    { "styleedit", 1056, "editTitle" },
    { "styleedit", 1057, "editTemplate" },
    { "styleedit", 1058, "checkBoxAutoSize" },
    { "styleedit", 1059, "labelFontName" },
    { "styleregdlg", 1, "buttonOk" },
    { "styleregdlg", 2, "buttonCancel" },
    { "styleregdlg", 1023, "editTitle" },
    { "styleregdlg", 1024, "checkBoxAutoSize" },
    { "styleregdlg", 1025, "checkBoxDefaultStyle" },
    { "trashdlg", 2, "buttonClose" },
    { "trashdlg", 1091, "listTrash" },
    { "trashdlg", 1092, "buttonRestore" },
    { "trashdlg", 1093, "buttonDeleteForever" },
    { "version", 1, "buttonOk" },
    { "version", 1013, "listSystem" },
    { "version", 1028, "labelIcon" },
};
} // namespace

// The rows are constant and have static storage, so the pointers stay valid while the program
// runs.
const NamedControl* NamedControlsBegin()
{
    return std::begin(kNamedControls);
}

// One past the last row, taken from the array's own size, so added rows are covered without a
// count to update; it must not be dereferenced.
const NamedControl* NamedControlsEnd()
{
    return std::end(kNamedControls);
}

QString ControlName(const QWidget* within, int id)
{
    // The first row that fits wins, so the order of rows matters. For id 2 in a widget with
    // buttonClose but no buttonCancel, the buttonCancel rows fail and the search goes on to the
    // styleedit row. A widget holding both checkBoxGrid and editReserveTime would give
    // checkBoxGrid for 1039.
    for (const NamedControl* c = NamedControlsBegin(); c != NamedControlsEnd(); ++c) {
        const QString name = QString::fromLatin1(c->name);
        // The id is compared first, which spares a search of the widget tree for the other rows.
        // findChild looks at all depths, and a null within fits no row.
        if (c->id == id && within && (within->objectName() == name || within->findChild<QWidget*>(name)))
            return name;
    }
    // Reached for an unknown id, a null widget or an absent control: 1234 gives ctl1234.
    return QStringLiteral("ctl%1").arg(id);
}
