# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(text_tests
  text_COleDateTime.cpp
  text_CharRef.cpp
  text_Cp932.cpp
  text_DateFormat.cpp
  text_DateMacros.cpp
  text_DateParser.cpp
  text_JapaneseEra.cpp
  text_TextFold.cpp
  text_Utf8.cpp
  text_VisibleExtent.cpp
)
target_link_libraries(text_tests PRIVATE fusenpad_text GTest::gtest_main)
gtest_discover_tests(text_tests)
