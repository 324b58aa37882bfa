# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader sees it, through the accessibility bus on a private session bus.
add_test(NAME e2e_a11y_notes
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/a11y_notes.sh
    $<TARGET_FILE:fusenpad97>)
# Run alone: on a loaded machine a tray right click within about a second of a note being hidden
# from its own menu has gone unanswered now and then (the second click opens the menu).
set_tests_properties(e2e_a11y_notes PROPERTIES TIMEOUT 90 LABELS e2e RUN_SERIAL TRUE)
foreach(mode tray fallback)
  add_test(NAME e2e_a11y_walk_${mode}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/a11y_walk.sh
      $<TARGET_FILE:fusenpad97> ${mode})
  set_tests_properties(e2e_a11y_walk_${mode} PROPERTIES TIMEOUT 120 LABELS e2e)
endforeach()
add_test(NAME e2e_legacy_wm_name
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/a11y_wm_name.sh
    $<TARGET_FILE:fusenpad97>)
set_tests_properties(e2e_legacy_wm_name PROPERTIES TIMEOUT 60 LABELS e2e)
add_test(NAME e2e_hidpi_note_size
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/a11y_hidpi.sh
    $<TARGET_FILE:fusenpad97>)
set_tests_properties(e2e_hidpi_note_size PROPERTIES TIMEOUT 60 LABELS e2e)
