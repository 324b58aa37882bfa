# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(input_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/input_calendar_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/input_insert_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/input_phrase_tests.cpp
)
