target_sources(fusenpad_platform PRIVATE
  Clipboard.cpp
  FileDialog.cpp
  MessageBox.cpp
  ShellOpen.cpp
  SingleInstance.cpp
  SingleInstance.h
)
