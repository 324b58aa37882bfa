// SPDX-License-Identifier: GPL-3.0-or-later
#include "LegacyWindowName.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <xcb/xcb.h>

#include "Codec.h"

namespace {

// Compound text designations (ISO 2022): G0 to ASCII, G0 to JIS X 0208, G1 to the Latin-1 right
// half, G1 to the JIS X 0201 katakana.
const char kAscii[] = "\x1b(B";
const char kJis0208[] = "\x1b$(B";
const char kLatin1[] = "\x1b-A";
const char kKatakana[] = "\x1b)I";

// A Shift_JIS pair as a JIS X 0208 row and cell (0x21..0x7E each); false outside the standard set.
bool SjisToJis(unsigned char s1, unsigned char s2, unsigned char& j1, unsigned char& j2)
{
    // Lead bytes jump from 0x9F to 0xE0; the shift closes that gap, so 0xE0 counts as 0xA0.
    if (s1 >= 0xE0)
        s1 -= 0x40;
    // Each lead byte spans two rows, the second for trail bytes from 0x9F. The pair 82 A0 starts
    // at row 0x23, moves to 0x24 and gets cell 0x22.
    int row = (s1 - 0x81) * 2 + 0x21;
    int cell;
    if (s2 >= 0x9F) {
        ++row;
        cell = s2 - 0x9F + 0x21;
    } else {
        // 0x7F is no trail byte, so from 0x80 on the cell is one less: 0x7E gives 0x5F and 0x80
        // gives 0x60.
        cell = s2 - 0x40 + 0x21 - (s2 >= 0x80 ? 1 : 0);
    }
    // Lead bytes from 0xF0 land on row 0x7F or beyond and are refused here.
    if (row < 0x21 || row > 0x7E || cell < 0x21 || cell > 0x7E)
        return false;
    j1 = static_cast<unsigned char>(row);
    j2 = static_cast<unsigned char>(cell);
    return true;
}

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

bool IsAscii(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// As a filter on the application it sees the events of its objects and passes them on in every
// case. Show also covers titles set before the native window existed. The created check matters
// because winId() would otherwise create that window early.
class LegacyNameWriter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowTitleChange || type == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            // An ASCII title the toolkit writes right.
            if (w && w->isWindow() && w->testAttribute(Qt::WA_WState_Created) && !IsAscii(w->windowTitle()))
                Write(w);
        }
        return false;
    }

private:
    void Write(QWidget* w)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return;
        if (m_compoundText == XCB_ATOM_NONE)
            m_compoundText = InternAtom(c, "COMPOUND_TEXT");
        const QByteArray text = CompoundTextFromTitle(w->windowTitle());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->winId()), XCB_ATOM_WM_NAME,
            m_compoundText, 8, static_cast<uint32_t>(text.size()), text.constData());
    }

    xcb_atom_t m_compoundText = XCB_ATOM_NONE;
};

} // namespace

// Converts one character at a time, with G0 holding ASCII and G1 Latin-1 at the start, so a title
// in those sets carries no escapes. "Aあb" becomes 41, ESC $ ( B, 24 22, ESC ( B, 62.
QByteArray CompoundTextFromTitle(const QString& title)
{
    QByteArray out;
    enum { Ascii, Jis } g0 = Ascii;
    enum { Latin1, Katakana } g1 = Latin1;
    auto setG0 = [&](decltype(g0) set, const char* esc) {
        if (g0 != set)
            out += esc;
        g0 = set;
    };
    auto setG1 = [&](decltype(g1) set, const char* esc) {
        if (g1 != set)
            out += esc;
        g1 = set;
    };
    for (const QChar ch : title) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            if (u < 0x80) {
                setG0(Ascii, kAscii);
            } else {
                setG1(Latin1, kLatin1);
            }
            out += static_cast<char>(u);
            continue;
        }
        const std::string sjis = ToCp932(QString(ch));
        const auto b = [&](std::size_t i) { return static_cast<unsigned char>(sjis[i]); };
        unsigned char j1 = 0, j2 = 0;
        // Half-width katakana have the same byte values in JIS X 0201, so the byte is copied
        // unchanged.
        if (sjis.size() == 1 && b(0) >= 0xA1 && b(0) <= 0xDF) {
            setG1(Katakana, kKatakana);
            out += static_cast<char>(b(0));
        } else if (sjis.size() == 2 && SjisToJis(b(0), b(1), j1, j2)) {
            setG0(Jis, kJis0208);
            out += static_cast<char>(j1);
            out += static_cast<char>(j2);
        } else {
            // Without the return to ASCII the '?' would be read as half of a two-byte character.
            setG0(Ascii, kAscii);
            out += '?';
        }
    }
    return out;
}

void InstallLegacyWindowNames()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && std::strcmp(codeset, "UTF-8") == 0)
        return;
    // The static pointer keeps this to one writer, owned by the application; installing it again
    // only moves it within the filter list.
    static LegacyNameWriter* writer = new LegacyNameWriter(qApp);
    qApp->installEventFilter(writer);
}
