#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Exits 0 when another client holds the keyboard grab (an open popup menu does), else 1.

One request, however many windows there are: listing thousands of windows (xdotool search,
xwininfo -children) takes seconds while the X server is busy making them.
"""
import ctypes
import sys

GRAB_SUCCESS, ALREADY_GRABBED, GRAB_MODE_ASYNC = 0, 1, 1
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                              ctypes.c_ulong]
x11.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
status = x11.XGrabKeyboard(display, x11.XDefaultRootWindow(display), 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, 0)
if status == GRAB_SUCCESS:
    x11.XUngrabKeyboard(display, 0)
x11.XCloseDisplay(display)
sys.exit(0 if status == ALREADY_GRABBED else 1)
