# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(settings_tests
  settings_load_tests.cpp
  settings_save_tests.cpp
)
target_link_libraries(settings_tests PRIVATE GTest::gtest_main fusenpad_core)
gtest_discover_tests(settings_tests)
