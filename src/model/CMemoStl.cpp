#include "CMemoStl.h"
CMemoStl CMemoStl::BuiltInDefault() { return {}; }
