# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(dialog_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/dialog_look_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dialog_style_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dialog_version_tests.cpp
)
