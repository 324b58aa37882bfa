add_executable(sound_play ${CMAKE_CURRENT_SOURCE_DIR}/sound_play.cpp)
target_link_libraries(sound_play PRIVATE fusenpad_platform)
add_test(NAME e2e_sound COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sound_test.sh $<TARGET_FILE:sound_play>)
set_tests_properties(e2e_sound PROPERTIES TIMEOUT 120)
