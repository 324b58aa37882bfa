# The user manual: UTF-8 pages whose links, anchors and images all exist.
add_test(NAME manual_links
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/docs/check_manual.py ${CMAKE_SOURCE_DIR}/docs/manual)
