#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a new virtual X display. xvfb-run takes the number given with -n as it is;
# a random start keeps parallel tests, and a test's retry, off each other's display (a display
# whose server is still shutting down loses its socket to the old server's clean-up).
# XVFB_SCREEN sets the screen (default 1024x768x24).
exec xvfb-run -a -n $((1000 + RANDOM % 30000)) -s "-screen 0 ${XVFB_SCREEN:-1024x768x24} -nolisten tcp -noreset" "$@"
