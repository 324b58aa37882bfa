fusenpad_gui_test(memo_tests
  memo_geometry.cpp
  memo_menu.cpp
  memo_painting.cpp
)
