# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(main_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/main_fallback_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_frame_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_startup_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_backup_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_rescue_tests.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/main_search_tests.cpp
)
fusenpad_gui_test(data_directory_tests ${CMAKE_CURRENT_SOURCE_DIR}/data_directory_tests.cpp)
