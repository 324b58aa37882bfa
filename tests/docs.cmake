# SPDX-License-Identifier: GPL-3.0-or-later
# The user manual in each language: UTF-8 pages whose links, anchors and images all exist, the
# translations with the same pages and anchors, and every page the help opens there.
add_test(NAME manual_links
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/docs/check_manual.py ${CMAKE_SOURCE_DIR}/docs/manual
    ${CMAKE_SOURCE_DIR}/src/platform/HelpFiles.h)
