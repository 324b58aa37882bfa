// SPDX-License-Identifier: GPL-3.0-or-later
/* LD_PRELOAD shim: counts the client's blocking round trips to the X server (every call that
 * waits for a reply). SIGUSR2 writes the count to $XCBCOUNT_OUT. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <xcb/xcb.h>

// Each wrapper takes the place of a libxcb function of the same name, adds one to this shared
// counter and passes the call on unchanged. The counter is atomic because client threads may raise
// it while the signal handler reads it.
static _Atomic unsigned long s_count;

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e)
{
    static void* (*next)(xcb_connection_t*, unsigned int, xcb_generic_error_t**);
    // Looked up on first use. RTLD_NEXT skips this library, and __func__ supplies the name, so the
    // wrapper must be called exactly like the function it wraps.
    if (!next)
        next = (void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**))dlsym(RTLD_NEXT, __func__);
    ++s_count;
    return next(c, request, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e)
{
    static void* (*next)(xcb_connection_t*, uint64_t, xcb_generic_error_t**);
    if (!next)
        next = (void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**))dlsym(RTLD_NEXT, __func__);
    ++s_count;
    return next(c, request, e);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    static xcb_generic_error_t* (*next)(xcb_connection_t*, xcb_void_cookie_t);
    if (!next)
        next = (xcb_generic_error_t * (*)(xcb_connection_t*, xcb_void_cookie_t)) dlsym(RTLD_NEXT, __func__);
    ++s_count;
    return next(c, cookie);
}

static void on_report(int sig)
{
    (void)sig;
    const char* path = getenv("XCBCOUNT_OUT");
    if (!path)
        return;
    /* No stdio in a signal handler. */
    char text[32];
    // Filled from the end backwards: 42 leaves n at 29 and writes the three bytes "42\n". The
    // do-while makes a count of zero still give one digit.
    int n = (int)sizeof text;
    text[--n] = '\n';
    unsigned long v = s_count;
    do {
        text[--n] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    if (write(fd, text + n, sizeof text - (size_t)n) < 0) { }
    close(fd);
}

// Runs when the library is loaded, before the client's main.
__attribute__((constructor)) static void install(void)
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_report;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGUSR2, &sa, NULL);
}
