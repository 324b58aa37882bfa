#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes and reads memo files for the end-to-end tests.

  desktop_memofile.py write OUT NOTE...   NOTE = key=value,... (x y w h frame secret locked z
                                          text back textcolor autosize)
  desktop_memofile.py dump FILE           one line per note: x y w h locked secret text
"""
import struct
import sys

NEVER = 2958465.999988426


def put_string(data: bytes) -> bytes:
    n = len(data)
    if n < 255:
        head = struct.pack("<B", n)
    elif n < 0xFFFE:
        head = b"\xff" + struct.pack("<H", n)
    else:
        head = b"\xff\xff\xff" + struct.pack("<I", n)
    return head + data


def logfont(face: str = "ＭＳ Ｐゴシック", height: int = -15) -> bytes:
    name = face.encode("cp932")[:31]
    return struct.pack("<5i8B", height, 0, 0, 0, 0, 0, 0, 0, 128, 0, 0, 0, 0) + name + bytes(32 - len(name))


def record(n: dict) -> bytes:
    v = lambda k, d: int(n.get(k, d), 0) if isinstance(n.get(k, d), str) else n.get(k, d)
    out = struct.pack("<2i2i", v("x", 100), v("y", 100), v("w", 120), v("h", 80))
    out += struct.pack("<6i", v("frame", 0), v("secret", 0), 0, v("autosize", 0), v("locked", 0), v("z", 0))
    out += struct.pack("<2i", 1, 1)
    out += struct.pack("<2I", v("textcolor", 0), v("back", 0x80FFFF))
    out += struct.pack("<id", 0, NEVER) + struct.pack("<id", 0, 45000.5)
    out += put_string(n.get("text", "note").replace("\\n", "\r\n").encode("cp932"))
    return out + logfont()


def write(path: str, notes: list) -> None:
    data = struct.pack("<H", len(notes))
    for i, n in enumerate(notes):
        data += (struct.pack("<HHH", 0xFFFF, 1, 5) + b"CMemo") if i == 0 else struct.pack("<H", 0x8001)
        data += record(n)
    with open(path, "wb") as f:
        f.write(data)


def get_string(b: bytes, o: int):
    n = b[o]
    o += 1
    if n == 0xFF:
        n = struct.unpack_from("<H", b, o)[0]
        o += 2
        if n == 0xFFFF:
            n = struct.unpack_from("<I", b, o)[0]
            o += 4
    return b[o : o + n], o + n


def dump(path: str) -> None:
    b = open(path, "rb").read()
    count = struct.unpack_from("<H", b, 0)[0]
    o = 2
    for i in range(count):
        tag = struct.unpack_from("<H", b, o)[0]
        o += 2
        if tag == 0xFFFF:
            o += 4 + struct.unpack_from("<H", b, o + 2)[0]
        x, y, w, h, frame, secret, alarm, auto, locked, z = struct.unpack_from("<10i", b, o)
        o += 80
        text, o = get_string(b, o)
        o += 60
        print(x, y, w, h, locked, secret, text.decode("cp932"))


def main() -> None:
    if sys.argv[1] == "write":
        notes = [dict(kv.split("=", 1) for kv in arg.split(",")) for arg in sys.argv[3:]]
        write(sys.argv[2], notes)
    elif sys.argv[1] == "dump":
        dump(sys.argv[2])
    else:
        sys.exit("usage: write OUT NOTE... | dump FILE")


if __name__ == "__main__":
    main()
