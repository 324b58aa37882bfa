# SPDX-License-Identifier: GPL-3.0-or-later
# The same widget tests at whole and fractional screen scales.
add_executable(hidpi_tests ${CMAKE_CURRENT_SOURCE_DIR}/hidpi_tests.cpp ${CMAKE_CURRENT_SOURCE_DIR}/gui_main.cpp)
target_link_libraries(hidpi_tests PRIVATE fusenpad_app Qt6::Test GTest::gtest)
foreach(scale 1 1.5 2 3)
  gtest_discover_tests(hidpi_tests TEST_PREFIX "scale${scale}."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}" DISCOVERY_TIMEOUT 60)
endforeach()
