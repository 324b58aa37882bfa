// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor: a bare xcb client that maps as many plain top-level windows as the benchmark
 * seeds notes, at the same places ("x y w h" lines on stdin), fills each on expose and runs
 * until a signal ends it (the default action: nothing to save). */
#include <stdio.h>
#include <stdlib.h>
#include <xcb/xcb.h>

int main(void)
{
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "floor: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t gcValues[] = { 0x80ffff, 0 };
    xcb_create_gc(c, gc, screen->root, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, gcValues);

    int x, y, w, h;
    while (scanf("%d %d %d %d", &x, &y, &w, &h) == 4) {
        xcb_window_t win = xcb_generate_id(c);
        const uint32_t values[] = { screen->white_pixel, XCB_EVENT_MASK_EXPOSURE };
        xcb_create_window(c, XCB_COPY_FROM_PARENT, win, screen->root, (int16_t)x, (int16_t)y, (uint16_t)w,
            (uint16_t)h, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
            XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        xcb_change_property(
            c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 8, "Fusenpad");
        /* Placed where asked, as the notes are, not by the window manager's placement. */
        uint32_t hints[18] = { 0 };
        hints[0] = 1 | 2 | 4 | 8; /* USPosition, USSize, PPosition, PSize */
        hints[1] = (uint32_t)x;
        hints[2] = (uint32_t)y;
        hints[3] = (uint32_t)w;
        hints[4] = (uint32_t)h;
        xcb_change_property(
            c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        xcb_map_window(c, win);
    }
    xcb_flush(c);

    for (;;) {
        xcb_generic_event_t* ev = xcb_wait_for_event(c);
        if (!ev)
            break;
        if ((ev->response_type & 0x7f) == XCB_EXPOSE) {
            const xcb_expose_event_t* e = (const xcb_expose_event_t*)ev;
            const xcb_rectangle_t r = { (int16_t)e->x, (int16_t)e->y, e->width, e->height };
            xcb_poly_fill_rectangle(c, e->window, gc, 1, &r);
            xcb_flush(c);
        }
        free(ev);
    }
    xcb_disconnect(c);
    return 0;
}
