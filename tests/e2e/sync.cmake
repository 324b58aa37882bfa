# SPDX-License-Identifier: GPL-3.0-or-later
# A data folder that another program (a sync tool) changes while the program runs.
foreach(name idle move_term edit_both conflict_copy)
  add_test(NAME e2e_sync_${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/sync_${name}.sh
      $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_sync_${name} PROPERTIES TIMEOUT 90 LABELS e2e)
endforeach()
add_test(NAME e2e_sync_syncthing
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/sync_syncthing.sh
    $<TARGET_FILE:fusenpad97>)
set_tests_properties(e2e_sync_syncthing PROPERTIES TIMEOUT 240 LABELS e2e)
