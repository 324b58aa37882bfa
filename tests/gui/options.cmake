# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(options_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/options_autostart_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_binding_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_common_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_format_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_hotkey_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_sheet_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_signal_tests.cpp
)
