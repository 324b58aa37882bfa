fusenpad_gui_test(memo_tests
  memo_font.cpp
  memo_geometry.cpp
  memo_menu.cpp
  memo_painting.cpp
  memo_reload.cpp
  memo_timer.cpp
)
