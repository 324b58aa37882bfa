#pragma once

// Control and pane numbers of the edit window that the shared resource ids do not hold yet.
enum EditControlId : int {
    IDC_SCHEDULE = 1012, // alarm bar: date field
    IDC_STYLE_COMBO = 1026, // main toolbar: style box
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    ID_INDICATOR_KANA = 59142,
    AFX_IDW_PANE_FIRST = 0xE900,
};
