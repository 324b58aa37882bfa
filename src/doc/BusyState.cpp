#include "BusyState.h"

int g_bBusy = 0;
