// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ModelState.h"

ModelState g_model;
