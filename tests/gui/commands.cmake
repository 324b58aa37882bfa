# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(command_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/command_arrange.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/command_dialogs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/command_links.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/command_memo.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/command_signal.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/command_targets.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/command_trash.cpp
)
