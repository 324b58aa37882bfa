target_sources(fusenpad_platform PRIVATE
  FontBridge.cpp
  SystemColors.cpp
  WindowCovering.cpp
  WindowLayer.cpp
)
