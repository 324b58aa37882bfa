target_sources(fusenpad_edit PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CCalendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDayCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CInputBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputPrompts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhraseFile.cpp
)
