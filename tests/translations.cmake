# SPDX-License-Identifier: GPL-3.0-or-later
# Every source text has a finished English translation, and the translation holds nothing stale.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
if(NOT FUSENPAD_LUPDATE)
  message(FATAL_ERROR "lupdate not found: scripts/setup installs qt6-l10n-tools")
endif()
add_test(NAME translations_complete
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/translations/check_translations.py
    ${FUSENPAD_LUPDATE} ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/translations/fusenpad97_en.ts)
