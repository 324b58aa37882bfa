# SPDX-License-Identifier: GPL-3.0-or-later
# The include lines of src/ point only down the layers (docs/architecture.md).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME include_layers
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/layers/test_check_includes.py -v)
set_tests_properties(include_layers PROPERTIES ENVIRONMENT "FUSENPAD_SRC=${CMAKE_SOURCE_DIR}/src")
