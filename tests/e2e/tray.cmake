# The program on a desktop without a notification area, and with one that comes later.
foreach(name fallback later)
  add_test(NAME e2e_tray_${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
      bash ${CMAKE_CURRENT_SOURCE_DIR}/tray_${name}.sh $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_tray_${name} PROPERTIES TIMEOUT 60 LABELS e2e)
endforeach()
