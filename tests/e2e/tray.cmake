# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a desktop without a notification area, with one that comes later, and with a
# StatusNotifierItem host (xfce4-panel) on a private session bus.
foreach(name fallback later sni)
  add_test(NAME e2e_tray_${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
      bash ${CMAKE_CURRENT_SOURCE_DIR}/tray_${name}.sh $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_tray_${name} PROPERTIES TIMEOUT 90 LABELS e2e)
endforeach()
# The tray menu by a right click in xfce4-panel, started before the program and after it.
foreach(order before after)
  add_test(NAME e2e_tray_panel_menu_${order}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
      bash ${CMAKE_CURRENT_SOURCE_DIR}/tray_panel_menu.sh ${order} $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_tray_panel_menu_${order} PROPERTIES TIMEOUT 90 LABELS e2e)
endforeach()
add_test(NAME e2e_tray_first_start
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
    bash ${CMAKE_CURRENT_SOURCE_DIR}/tray_first_start.sh $<TARGET_FILE:fusenpad97>)
set_tests_properties(e2e_tray_first_start PROPERTIES TIMEOUT 60 LABELS e2e)
