fusenpad_gui_test(hotkey_tests ${CMAKE_CURRENT_SOURCE_DIR}/hotkey_tests.cpp)
