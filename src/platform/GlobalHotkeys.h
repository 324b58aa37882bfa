// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// Modifier flags of a hotkey as the settings store them.
enum HotKeyFlags { kHotKeyAlt = 1, kHotKeyCtrl = 2, kHotKeyShift = 4, kHotKeyWin = 8 };

// The X keysym for a Windows virtual-key code; 0 when the code names no key we know. Letters
// give their lower-case keysym (the unshifted key), the punctuation codes those of the
// Japanese layout.
uint32_t VirtualKeyToKeysym(int vkey);

// The X modifier mask for hotkey flags: Alt Mod1, Ctrl Control, Shift Shift, Win Mod4.
// Unknown bits are dropped.
uint16_t HotKeyFlagsToModifiers(int flags);

struct xcb_connection_t;

// System-wide hotkeys as passive key grabs on the X root window. Where there is no X
// connection (offscreen, native Wayland) nothing can be registered and nothing fires.
class GlobalHotkeys : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit GlobalHotkeys(QObject* parent = nullptr);
    ~GlobalHotkeys() override;
    GlobalHotkeys(const GlobalHotkeys&) = delete;
    GlobalHotkeys& operator=(const GlobalHotkeys&) = delete;

    // False when the key has no X key, the combination is taken (by another program or by
    // another id of ours) or there is no X connection. A new registration of an id replaces
    // its old one. A keypad digit or point fires only with NumLock on, where it is that key.
    bool Register(int id, int flags, int vkey);
    void Unregister(int id);
    void UnregisterAll();
    bool IsRegistered(int id) const { return m_grabs.count(id) != 0; }

    // Tests: replaces the X server. The function decides whether a registration succeeds;
    // an empty function restores the server.
    using SystemForTesting = std::function<bool(int id, int flags, int vkey)>;
    static void SetSystemForTesting(SystemForTesting system);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void Pressed(int id);

private:
    struct Grab {
        uint8_t keycode = 0;
        uint16_t modifiers = 0;
        std::vector<uint16_t> variants; // the lock-key combinations grabbed with it
    };
    bool GrabOnServer(int flags, int vkey, Grab& grab);
    void Ungrab(const Grab& grab);

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint16_t m_numLockMask = 0; // as found by the latest grab
    std::map<int, Grab> m_grabs;
};
