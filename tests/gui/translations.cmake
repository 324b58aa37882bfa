# SPDX-License-Identifier: GPL-3.0-or-later
fusenpad_gui_test(translation_tests ${CMAKE_CURRENT_SOURCE_DIR}/translation_tests.cpp)
add_dependencies(translation_tests fusenpad_translations_qm)
