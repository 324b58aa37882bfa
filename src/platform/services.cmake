target_sources(fusenpad_platform PRIVATE
  Clipboard.cpp
  DialogLook.cpp
  FileDialog.cpp
  HelpFiles.cpp
  MenuTickStyle.cpp
  MessageBox.cpp
  PrivateFolder.cpp
  ShellOpen.cpp
  SingleInstance.cpp
  SingleInstance.h
)
# Run from the build folder, the program finds the manual in the source tree.
set_source_files_properties(HelpFiles.cpp PROPERTIES
  COMPILE_DEFINITIONS FUSENPAD_SOURCE_MANUAL_DIR="${CMAKE_SOURCE_DIR}/docs/manual")
target_sources(fusenpad_platform PRIVATE
  Autostart.cpp
  TrayWatcher.cpp
)
target_sources(fusenpad_platform PRIVATE WindowActivation.cpp)
# The running instance takes the requests of later starts on a local socket.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(fusenpad_platform PUBLIC Qt6::Network)
