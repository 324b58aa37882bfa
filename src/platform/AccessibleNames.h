// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives assistive tools the names the controls' labels give them, where Qt's own objects
// would name a control by its value (combo boxes). Installed once, before any window.
void InstallAccessibleNames();
