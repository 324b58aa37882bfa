target_sources(fusenpad_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GlobalHotkeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlobalHotkeys.h
)
