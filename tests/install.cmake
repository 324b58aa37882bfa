# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install`, the Debian package and the man pages put on a system.
add_test(NAME install_tree
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install_tree.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
    ${PROJECT_VERSION})
# Builds the whole program once more with the distribution's flags.
add_test(NAME debian_package
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/debian_package.sh ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION})
set_tests_properties(debian_package PROPERTIES TIMEOUT 900)
add_test(NAME man_headings
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/man_headings.sh ${CMAKE_SOURCE_DIR}/packaging/man)
