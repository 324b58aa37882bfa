# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(memo_tests
  memo_accessible.cpp
  memo_font.cpp
  memo_geometry.cpp
  memo_long_text.cpp
  memo_menu.cpp
  memo_painting.cpp
  memo_reload.cpp
  memo_timer.cpp
)
