# What `cmake --install` and the .deb put on a system.
add_test(NAME install_and_package
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install_and_package.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
    ${PROJECT_VERSION})
set_tests_properties(install_and_package PROPERTIES TIMEOUT 300)
