# The global hotkeys in the real program.
set(display 410)
foreach(name toggle)
  add_test(NAME e2e_hotkeys_${name}
    COMMAND xvfb-run -a -n ${display} -s "-screen 0 1024x768x24"
      bash ${CMAKE_CURRENT_SOURCE_DIR}/hotkeys_${name}.sh $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_hotkeys_${name} PROPERTIES TIMEOUT 60 LABELS e2e)
  math(EXPR display "${display} + 10")
endforeach()
