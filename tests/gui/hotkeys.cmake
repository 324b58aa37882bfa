# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(hotkey_tests ${CMAKE_CURRENT_SOURCE_DIR}/hotkey_tests.cpp)
