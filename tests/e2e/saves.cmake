# SPDX-License-Identifier: GPL-3.0-or-later
# Saves that fail and data files that are not regular files, in the real program.
foreach(name failed fifo recovery rescue)
  add_test(NAME e2e_saves_${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/saves_${name}.sh
      $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_saves_${name} PROPERTIES TIMEOUT 90 LABELS e2e)
endforeach()
