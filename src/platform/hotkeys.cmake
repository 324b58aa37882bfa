target_sources(fusenpad_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GlobalHotkeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlobalHotkeys.h
)
# In a Wayland session the hotkeys go through the desktop portal; the key names of its triggers
# are X's.
find_package(Qt6 REQUIRED COMPONENTS DBus)
pkg_check_modules(X11LIB REQUIRED IMPORTED_TARGET x11)
target_sources(fusenpad_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PortalShortcuts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PortalShortcuts.h
)
target_link_libraries(fusenpad_platform PUBLIC Qt6::DBus PRIVATE PkgConfig::X11LIB)
