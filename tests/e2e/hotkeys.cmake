# The global hotkeys in the real program, and key grabs against another program's.
add_executable(hotkeys_hold ${CMAKE_CURRENT_SOURCE_DIR}/hotkeys_hold.cpp)
target_link_libraries(hotkeys_hold PRIVATE fusenpad_platform)
set(display 410)
foreach(name toggle grabs)
  add_test(NAME e2e_hotkeys_${name}
    COMMAND xvfb-run -a -n ${display} -s "-screen 0 1024x768x24"
      bash ${CMAKE_CURRENT_SOURCE_DIR}/hotkeys_${name}.sh $<TARGET_FILE:fusenpad97> $<TARGET_FILE:hotkeys_hold>)
  set_tests_properties(e2e_hotkeys_${name} PROPERTIES TIMEOUT 60 LABELS e2e)
  math(EXPR display "${display} + 10")
endforeach()
