# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(help_tests ${CMAKE_CURRENT_SOURCE_DIR}/help_tests.cpp)
