# SPDX-License-Identifier: GPL-3.0-or-later
# Shell-driven tests of fusenpad-tool; each script gets the tool's path.
foreach(script roundtrip damaged badjson format_expand usage holidays settings)
  add_test(NAME tool_${script}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tool/${script}.sh $<TARGET_FILE:fusenpad-tool>)
endforeach()
