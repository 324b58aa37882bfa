# SPDX-License-Identifier: GPL-3.0-or-later
# The global hotkeys in the real program, and key grabs against another program's.
add_executable(hotkeys_hold ${CMAKE_CURRENT_SOURCE_DIR}/hotkeys_hold.cpp)
target_link_libraries(hotkeys_hold PRIVATE fusenpad_platform)
foreach(name toggle grabs busy)
  add_test(NAME e2e_hotkeys_${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
      bash ${CMAKE_CURRENT_SOURCE_DIR}/hotkeys_${name}.sh $<TARGET_FILE:fusenpad97> $<TARGET_FILE:hotkeys_hold>)
  set_tests_properties(e2e_hotkeys_${name} PROPERTIES TIMEOUT 60 LABELS e2e)
endforeach()
# Another Qt program holding the focus when a hotkey opens the edit window.
add_executable(focus_holder ${CMAKE_CURRENT_SOURCE_DIR}/focus_holder.cpp)
target_link_libraries(focus_holder PRIVATE Qt6::Widgets)
add_test(NAME e2e_hotkeys_focus
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
    bash ${CMAKE_CURRENT_SOURCE_DIR}/hotkeys_focus.sh $<TARGET_FILE:fusenpad97> $<TARGET_FILE:focus_holder>)
set_tests_properties(e2e_hotkeys_focus PROPERTIES TIMEOUT 60 LABELS e2e)
# Wayland sessions: a fake portal that binds or binds nothing, and Debian's KDE portal stack.
add_executable(portal_fake ${CMAKE_CURRENT_SOURCE_DIR}/portal_fake.cpp)
target_link_libraries(portal_fake PRIVATE Qt6::DBus)
foreach(mode fake-bind fake-empty kde)
  add_test(NAME e2e_hotkeys_portal_${mode}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/hotkeys_portal.sh ${mode}
      $<TARGET_FILE:fusenpad97> $<TARGET_FILE:portal_fake>)
  set_tests_properties(e2e_hotkeys_portal_${mode} PROPERTIES TIMEOUT 90 LABELS e2e)
endforeach()
