#include "BusyState.h"
