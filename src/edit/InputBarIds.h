#pragma once

// Controls of the input-support bar and its calendar.
enum InputBarId : int {
    IDC_TIMESTAMP = 1065,
    IDC_PHRASE_LABELS = 1066,
    IDC_PHRASE_TEXTS = 1067,
    IDC_PHRASE_EDIT = 1068,
    IDC_CAL_HEADER = 1069,
    IDC_CAL_PREV = 1070,
    IDC_CAL_NEXT = 1071,
    IDC_ADD_DAYS = 1072,
    IDC_DAY_CELL = 1073,
    IDC_STATIC_NONE = 0xFFFF,
};
