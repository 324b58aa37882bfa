# The program's icon (tray, taskbar entry, windows).
target_sources(fusenpad_main PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/fusenpad.qrc
)
