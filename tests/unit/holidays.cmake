# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(holiday_tests holidays_test.cpp)
target_link_libraries(holiday_tests PRIVATE fusenpad_core GTest::gtest_main)
gtest_discover_tests(holiday_tests)
