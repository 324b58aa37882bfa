# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(model_tests
  ${CMAKE_CURRENT_LIST_DIR}/model_archive_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_datafile_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_file_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_merge_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_record_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_trash_backup_tests.cpp
)
target_link_libraries(model_tests PRIVATE fusenpad_core GTest::gtest_main)
gtest_discover_tests(model_tests)
