# SPDX-License-Identifier: GPL-3.0-or-later
# The edit window in the real program.
foreach(name new_note english)
  add_test(NAME e2e_edit_${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/edit_${name}.sh
      $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_edit_${name} PROPERTIES TIMEOUT 60 LABELS e2e)
endforeach()
# The input method on a private session bus; fcitx5 is part of the test machine's setup.
add_executable(edit_ime_peer ${CMAKE_CURRENT_SOURCE_DIR}/edit_ime_peer.cpp)
target_link_libraries(edit_ime_peer PRIVATE Qt6::Widgets)
add_test(NAME e2e_edit_ime
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/edit_ime.sh
    $<TARGET_FILE:fusenpad97> $<TARGET_FILE:edit_ime_peer>)
set_tests_properties(e2e_edit_ime PROPERTIES TIMEOUT 60 LABELS e2e)
