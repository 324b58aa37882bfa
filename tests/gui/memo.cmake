fusenpad_gui_test(memo_tests
  memo_geometry.cpp
)
