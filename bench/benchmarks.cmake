# SPDX-License-Identifier: GPL-3.0-or-later
find_package(benchmark REQUIRED)
add_executable(fusenpad_bench ${CMAKE_CURRENT_LIST_DIR}/model_bench.cpp)
target_link_libraries(fusenpad_bench PRIVATE fusenpad_core benchmark::benchmark_main)
set_target_properties(fusenpad_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
