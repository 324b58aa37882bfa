# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(edit_tests
  edit_frame_tests.cpp
  edit_schedule_tests.cpp
  edit_style_tests.cpp
)
