# The real program on a virtual desktop with a window manager and a tray. Each test starts its
# display search at its own number: parallel xvfb-run -a calls otherwise race for the same one.
set(display 310)
foreach(name placement drag instance tray taskbar)
  add_test(NAME e2e_desktop_${name}
    COMMAND xvfb-run -a -n ${display} -s "-screen 0 1024x768x24"
      bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop_${name}.sh $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_desktop_${name} PROPERTIES TIMEOUT 60 LABELS e2e)
  math(EXPR display "${display} + 10")
endforeach()
