# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, without a display.
add_test(NAME cli_command_line
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/command_line.sh $<TARGET_FILE:fusenpad97> ${PROJECT_VERSION})
add_test(NAME cli_run_step COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/step.sh ${CMAKE_SOURCE_DIR}/scripts/step)
