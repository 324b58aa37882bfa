// SPDX-License-Identifier: GPL-3.0-or-later
#include "IProgramHost.h"

namespace {
// Keeps one unowned pointer; the setter replaces it and the getter returns it.
IProgramHost* s_host = nullptr;
} // namespace

IProgramHost* ProgramHost()
{
    return s_host;
}

void SetProgramHost(IProgramHost* host)
{
    s_host = host;
}
