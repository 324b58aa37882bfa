target_sources(fusenpad_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CInputBar.cpp
)
