// SPDX-License-Identifier: GPL-3.0-or-later
/* Waits, event-driven, until COUNT top-level client windows named NAME (at least 15 x 15) are
 * viewable, then prints the CLOCK_MONOTONIC time in seconds and exits. Prints "ready" once it
 * watches, so the program under test can be started after it. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

enum { kUnknown, kOther, kCandidate };

/* What is known of each window seen, in an open-addressing table keyed by the window id. */
enum { kSlots = 1 << 20 };
static xcb_window_t s_keys[kSlots];
static unsigned char s_kind[kSlots];
static unsigned char s_mapped[kSlots];
static xcb_window_t* s_list;
static size_t s_listLen, s_listCap;

static size_t slot(xcb_window_t w)
{
    size_t i = (w * 2654435761u) & (kSlots - 1);
    while (s_keys[i] != w && s_keys[i] != 0)
        i = (i + 1) & (kSlots - 1);
    s_keys[i] = w;
    return i;
}

static void track(xcb_connection_t* c, xcb_window_t w)
{
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
}

/* Decides once whether a window is one of those counted (name and size). */
static int classify(xcb_connection_t* c, xcb_window_t w, const char* name)
{
    if (s_kind[slot(w)] != kUnknown)
        return s_kind[slot(w)];
    xcb_get_property_cookie_t pc
        = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
    xcb_get_geometry_cookie_t gc = xcb_get_geometry(c, w);
    xcb_get_property_reply_t* p = xcb_get_property_reply(c, pc, NULL);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, gc, NULL);
    int kind = kOther;
    if (p && g && g->width >= 15 && g->height >= 15 && xcb_get_property_value_length(p) == (int)strlen(name)
        && memcmp(xcb_get_property_value(p), name, strlen(name)) == 0)
        kind = kCandidate;
    free(p);
    free(g);
    s_kind[slot(w)] = (unsigned char)kind;
    if (kind == kCandidate) {
        if (s_listLen == s_listCap) {
            s_listCap = s_listCap ? 2 * s_listCap : 1024;
            s_list = realloc(s_list, s_listCap * sizeof *s_list);
        }
        s_list[s_listLen++] = w;
    }
    return kind;
}

/* Mapped is not yet viewable under a window manager: the frame must be mapped too. */
static int all_viewable(xcb_connection_t* c)
{
    xcb_get_window_attributes_cookie_t* cookies = malloc(s_listLen * sizeof *cookies);
    size_t i;
    for (i = 0; i < s_listLen; ++i)
        if (s_mapped[slot(s_list[i])])
            cookies[i] = xcb_get_window_attributes(c, s_list[i]);
    int all = 1;
    for (i = 0; i < s_listLen; ++i) {
        if (!s_mapped[slot(s_list[i])])
            continue;
        xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, cookies[i], NULL);
        if (!r || r->map_state != XCB_MAP_STATE_VIEWABLE)
            all = 0;
        free(r);
    }
    free(cookies);
    return all;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: watch COUNT NAME\n");
        return 2;
    }
    const size_t want = strtoul(argv[1], NULL, 10);
    const char* name = argv[2];
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL)); /* the mask is in place */
    printf("ready\n");
    fflush(stdout);

    size_t mapped = 0;
    for (;;) {
        xcb_generic_event_t* ev = xcb_wait_for_event(c);
        if (!ev)
            return 1;
        int settle = 0;
        do {
            switch (ev->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const xcb_create_notify_event_t* e = (const xcb_create_notify_event_t*)ev;
                if (!e->override_redirect)
                    track(c, e->window);
                break;
            }
            case XCB_MAP_NOTIFY: {
                const xcb_map_notify_event_t* e = (const xcb_map_notify_event_t*)ev;
                if (!e->override_redirect && !s_mapped[slot(e->window)]
                    && classify(c, e->window, name) == kCandidate) {
                    s_mapped[slot(e->window)] = 1;
                    ++mapped;
                }
                settle = 1;
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                const xcb_unmap_notify_event_t* e = (const xcb_unmap_notify_event_t*)ev;
                if (s_mapped[slot(e->window)]) {
                    s_mapped[slot(e->window)] = 0;
                    --mapped;
                }
                break;
            }
            default:
                break;
            }
            free(ev);
        } while ((ev = xcb_poll_for_event(c)));
        xcb_flush(c); /* the new windows' event masks */
        /* Checked when the queue runs dry, so the check is done a few times, not per event. */
        if (settle && mapped >= want && all_viewable(c)) {
            struct timespec t;
            clock_gettime(CLOCK_MONOTONIC, &t);
            printf("%ld.%09ld\n", (long)t.tv_sec, t.tv_nsec);
            return 0;
        }
    }
}
