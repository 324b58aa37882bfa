# SPDX-License-Identifier: GPL-3.0-or-later
# The help keys open the manual through the desktop's opener, in the interface's language.
add_test(NAME e2e_help_f1
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/help_f1.sh
    $<TARGET_FILE:fusenpad97>)
add_test(NAME e2e_help_english
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/help_f1.sh
    $<TARGET_FILE:fusenpad97> en)
set_tests_properties(e2e_help_f1 e2e_help_english PROPERTIES TIMEOUT 60 LABELS e2e)
add_test(NAME e2e_help_anchor
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/help_anchor.sh
    $<TARGET_FILE:fusenpad97>)
set_tests_properties(e2e_help_anchor PROPERTIES TIMEOUT 60 LABELS e2e)
