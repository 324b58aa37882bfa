# SPDX-License-Identifier: GPL-3.0-or-later
# Note commands in the real program, and the sound output through an ALSA file sink.
foreach(name deletelog arrange copy alarm trash unicode)
  add_test(NAME e2e_commands_${name}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb.sh
      bash ${CMAKE_CURRENT_SOURCE_DIR}/commands_${name}.sh $<TARGET_FILE:fusenpad97>)
  set_tests_properties(e2e_commands_${name} PROPERTIES TIMEOUT 60 LABELS e2e
    ENVIRONMENT "FUSENPAD_TOOL=$<TARGET_FILE:fusenpad-tool>")
endforeach()

add_executable(sound_play ${CMAKE_CURRENT_SOURCE_DIR}/sound_play.cpp)
target_link_libraries(sound_play PRIVATE fusenpad_platform)
add_test(NAME e2e_sound COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sound_test.sh $<TARGET_FILE:sound_play>)
set_tests_properties(e2e_sound PROPERTIES TIMEOUT 120 LABELS e2e)
