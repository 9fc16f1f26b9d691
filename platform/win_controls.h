// Part of the platform layer's API; filled in as the system's calls need it.
#pragma once

#include "win_types.h"
