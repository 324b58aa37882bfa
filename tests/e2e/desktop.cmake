# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a virtual desktop with a window manager and a tray.
foreach(name placement drag instance tray taskbar workspaces datadir exit_many exit_loading exit_modal modal)
  add_test(NAME e2e_desktop_${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
      bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_${name}.sh $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_desktop_${name} PROPERTIES TIMEOUT 60 LABELS e2e)
endforeach()

add_test(NAME e2e_desktop_stranded
  COMMAND env XVFB_SCREEN=5400x3400x24 bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
    bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_stranded.sh $<TARGET_FILE:fusenpad97>)
set_tests_properties(e2e_desktop_stranded PROPERTIES TIMEOUT 60 LABELS e2e)
add_test(NAME e2e_desktop_launcher
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_launcher.sh
    $<TARGET_FILE:fusenpad97>)
set_tests_properties(e2e_desktop_launcher PROPERTIES TIMEOUT 60 LABELS e2e)
add_executable(autostart_entry ${CMAKE_CURRENT_SOURCE_DIR}/autostart_entry.cpp)
target_link_libraries(autostart_entry PRIVATE fusenpad_platform)
add_test(NAME e2e_desktop_autostart
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_autostart.sh
    $<TARGET_FILE:fusenpad97> $<TARGET_FILE:autostart_entry>)
set_tests_properties(e2e_desktop_autostart PROPERTIES TIMEOUT 120 LABELS e2e)

add_test(NAME e2e_desktop_loading
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
    bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_loading.sh $<TARGET_FILE:fusenpad97>)
# The 2 s check of the tray icon needs the machine not to be loaded by the other tests.
set_tests_properties(e2e_desktop_loading PROPERTIES TIMEOUT 180 LABELS e2e RUN_SERIAL TRUE)
