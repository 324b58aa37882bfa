// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_roundtrip.h"
#include "model/MemoFile.h"

// Checks that styles read from arbitrary bytes write and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return ReadWriteReadIsStable<CMemoStl>(data, size, ReadStyleStream, WriteStyleStream);
}
