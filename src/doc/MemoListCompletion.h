// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// While the notes of the memo file are still being made, g_model.memoList is not whole yet. The
// loader installs how to make it whole; every write of the memo file asks for that first, so
// no save ever writes a partial list.
void SetMemoListCompletion(std::function<void()> complete);
void CompleteMemoList();
