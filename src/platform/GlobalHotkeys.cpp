// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlobalHotkeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <X11/keysym.h>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

GlobalHotkeys::SystemForTesting& TestSystem()
{
    static GlobalHotkeys::SystemForTesting system;
    return system;
}

struct NamedKey {
    int vkey;
    uint32_t keysym;
};

// Codes outside the letter, digit, keypad and function-key ranges. Lock and modifier keys
// are left out: a hotkey on them would take them away from the user.
constexpr NamedKey kNamedKeys[] = {
    { 0x08, XK_BackSpace },
    { 0x09, XK_Tab },
    { 0x0C, XK_Clear },
    { 0x0D, XK_Return },
    { 0x13, XK_Pause },
    { 0x1B, XK_Escape },
    { 0x1C, XK_Henkan_Mode },
    { 0x1D, XK_Muhenkan },
    { 0x20, XK_space },
    { 0x21, XK_Prior },
    { 0x22, XK_Next },
    { 0x23, XK_End },
    { 0x24, XK_Home },
    { 0x25, XK_Left },
    { 0x26, XK_Up },
    { 0x27, XK_Right },
    { 0x28, XK_Down },
    { 0x29, XK_Select },
    { 0x2A, XK_Print },
    { 0x2B, XK_Execute },
    { 0x2C, XK_Print },
    { 0x2D, XK_Insert },
    { 0x2E, XK_Delete },
    { 0x2F, XK_Help },
    { 0x5D, XK_Menu },
    { 0x6A, XK_KP_Multiply },
    { 0x6B, XK_KP_Add },
    { 0x6C, XK_KP_Separator },
    { 0x6D, XK_KP_Subtract },
    { 0x6E, XK_KP_Decimal },
    { 0x6F, XK_KP_Divide },
    // The punctuation keys of the Japanese keyboard. X's Japanese layout gives both the yen
    // key and the ro key a backslash, so there the two codes name one key.
    { 0xBA, XK_colon },
    { 0xBB, XK_semicolon },
    { 0xBC, XK_comma },
    { 0xBD, XK_minus },
    { 0xBE, XK_period },
    { 0xBF, XK_slash },
    { 0xC0, XK_at },
    { 0xDB, XK_bracketleft },
    { 0xDC, XK_backslash },
    { 0xDD, XK_bracketright },
    { 0xDE, XK_asciicircum },
    { 0xE2, XK_backslash },
};

// numLockColumn: the key gives the keysym only with NumLock.
xcb_keycode_t FindKeycode(xcb_connection_t* c, xcb_keysym_t sym, bool& numLockColumn)
{
    numLockColumn = false;
    xcb_key_symbols_t* syms = xcb_key_symbols_alloc(c);
    if (!syms)
        return 0;
    const xcb_setup_t* setup = xcb_get_setup(c);
    // The key that gives the keysym without Shift, as the virtual key means the key itself;
    // keypad digits and the point come with NumLock, in the second column.
    const int columns = xcb_is_keypad_key(sym) ? 2 : 1;
    xcb_keycode_t found = 0;
    for (int col = 0; col < columns && !found; ++col)
        for (int kc = setup->min_keycode; kc <= setup->max_keycode && !found; ++kc)
            if (xcb_key_symbols_get_keysym(syms, static_cast<xcb_keycode_t>(kc), col) == sym) {
                found = static_cast<xcb_keycode_t>(kc);
                numLockColumn = col == 1;
            }
    xcb_key_symbols_free(syms);
    return found;
}

// The modifier bit NumLock sits on; 0 when no key gives NumLock.
uint16_t NumLockMask(xcb_connection_t* c)
{
    xcb_key_symbols_t* syms = xcb_key_symbols_alloc(c);
    if (!syms)
        return 0;
    xcb_keycode_t* numLock = xcb_key_symbols_get_keycode(syms, XK_Num_Lock);
    xcb_key_symbols_free(syms);
    if (!numLock)
        return 0;
    uint16_t mask = 0;
    if (xcb_get_modifier_mapping_reply_t* reply
        = xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr)) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
        const int perModifier = reply->keycodes_per_modifier;
        for (int mod = 0; mod < 8 && !mask; ++mod)
            for (int i = 0; i < perModifier && !mask; ++i)
                for (const xcb_keycode_t* k = numLock; *k != XCB_NO_SYMBOL; ++k)
                    if (codes[mod * perModifier + i] == *k)
                        mask = static_cast<uint16_t>(1u << mod);
        std::free(reply);
    }
    std::free(numLock);
    return mask;
}

constexpr uint16_t kModifierBits = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_2
    | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;

} // namespace

uint32_t VirtualKeyToKeysym(int vkey)
{
    if (vkey >= '0' && vkey <= '9')
        return XK_0 + static_cast<uint32_t>(vkey - '0');
    if (vkey >= 'A' && vkey <= 'Z')
        return XK_a + static_cast<uint32_t>(vkey - 'A');
    if (vkey >= 0x60 && vkey <= 0x69)
        return XK_KP_0 + static_cast<uint32_t>(vkey - 0x60);
    if (vkey >= 0x70 && vkey <= 0x87)
        return XK_F1 + static_cast<uint32_t>(vkey - 0x70);
    for (const NamedKey& key : kNamedKeys)
        if (key.vkey == vkey)
            return key.keysym;
    return 0;
}

uint16_t HotKeyFlagsToModifiers(int flags)
{
    uint16_t mods = 0;
    if (flags & kHotKeyAlt)
        mods |= XCB_MOD_MASK_1;
    if (flags & kHotKeyCtrl)
        mods |= XCB_MOD_MASK_CONTROL;
    if (flags & kHotKeyShift)
        mods |= XCB_MOD_MASK_SHIFT;
    if (flags & kHotKeyWin)
        mods |= XCB_MOD_MASK_4;
    return mods;
}

GlobalHotkeys::GlobalHotkeys(QObject* parent)
    : QObject(parent)
{
    // Offscreen has the interface but no connection.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    m_connection = x11 ? x11->connection() : nullptr;
    if (!m_connection)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    if (!screen) {
        m_connection = nullptr;
        return;
    }
    m_root = screen->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalHotkeys::~GlobalHotkeys()
{
    UnregisterAll();
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void GlobalHotkeys::SetSystemForTesting(SystemForTesting system)
{
    TestSystem() = std::move(system);
}

bool GlobalHotkeys::Register(int id, int flags, int vkey)
{
    Unregister(id);
    Grab grab;
    if (TestSystem()) {
        if (!TestSystem()(id, flags, vkey))
            return false;
    } else if (!GrabOnServer(flags, vkey, grab)) {
        return false;
    }
    m_grabs[id] = grab;
    return true;
}

bool GlobalHotkeys::GrabOnServer(int flags, int vkey, Grab& grab)
{
    if (!m_connection)
        return false;
    const uint32_t sym = VirtualKeyToKeysym(vkey);
    if (!sym)
        return false;
    bool numLockOnly = false;
    grab.keycode = FindKeycode(m_connection, sym, numLockOnly);
    if (!grab.keycode)
        return false;
    grab.modifiers = HotKeyFlagsToModifiers(flags);
    // The server lets one client grab a combination twice; another id of ours holding it
    // counts as taken, as it would for another program.
    for (const auto& [other, held] : m_grabs)
        if (held.keycode == grab.keycode && held.modifiers == grab.modifiers)
            return false;

    // A grab matches the modifier state exactly, so the lock keys need their own grabs.
    const uint16_t numLock = NumLockMask(m_connection);
    m_numLockMask = numLock;
    std::vector<uint16_t> variants;
    if (numLockOnly) {
        // Without NumLock the keypad key is Home, End or an arrow for every other program.
        if (!numLock || (grab.modifiers & numLock))
            return false;
        variants = { numLock, static_cast<uint16_t>(XCB_MOD_MASK_LOCK | numLock) };
    } else {
        variants = { 0, XCB_MOD_MASK_LOCK };
        if (numLock && !(grab.modifiers & numLock)) {
            variants.push_back(numLock);
            variants.push_back(static_cast<uint16_t>(XCB_MOD_MASK_LOCK | numLock));
        }
    }
    std::vector<xcb_void_cookie_t> cookies;
    for (uint16_t v : variants)
        // Reported to the root even while one of our windows has the focus.
        cookies.push_back(xcb_grab_key_checked(m_connection, 0, m_root, grab.modifiers | v, grab.keycode,
            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    for (size_t i = 0; i < cookies.size(); ++i) {
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookies[i])) {
            std::free(error);
            refused = true;
        } else {
            grab.variants.push_back(variants[i]);
        }
    }
    if (refused) {
        Ungrab(grab);
        return false;
    }
    return true;
}

void GlobalHotkeys::Ungrab(const Grab& grab)
{
    if (!m_connection || grab.variants.empty())
        return;
    for (uint16_t v : grab.variants)
        xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers | v);
    xcb_flush(m_connection);
}

void GlobalHotkeys::Unregister(int id)
{
    auto it = m_grabs.find(id);
    if (it == m_grabs.end())
        return;
    Ungrab(it->second);
    m_grabs.erase(it);
}

void GlobalHotkeys::UnregisterAll()
{
    while (!m_grabs.empty())
        Unregister(m_grabs.begin()->first);
}

bool GlobalHotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message || m_grabs.empty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    if (key->event != m_root)
        return false;
    const uint16_t mods = key->state & kModifierBits & static_cast<uint16_t>(~m_numLockMask);
    for (const auto& [id, grab] : m_grabs) {
        if (grab.keycode == key->detail && grab.modifiers == mods) {
            // The action runs from the event loop, after the filter has returned.
            QMetaObject::invokeMethod(
                this, [this, id = id] { emit Pressed(id); }, Qt::QueuedConnection);
            break;
        }
    }
    // Qt goes on to take the press's time stamp, so windows the action opens may take the
    // focus; it delivers nothing, as the root is none of its windows.
    return false;
}
