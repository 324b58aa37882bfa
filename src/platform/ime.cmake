# Input method switching (D-Bus) and the keyboard's lock indicators.
target_sources(fusenpad_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InputMethod.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardState.cpp
)
find_package(Qt6 QUIET COMPONENTS DBus)
if(TARGET Qt6::DBus)
  target_link_libraries(fusenpad_platform PUBLIC Qt6::DBus)
  target_compile_definitions(fusenpad_platform PRIVATE FUSENPAD_HAVE_DBUS)
endif()
