// The Windows-style API of the platform layer: what the system's code includes.
#pragma once

#include "win_types.h"
#include "win_kernel.h"
#include "win_user.h"
#include "win_gdi.h"
#include "win_controls.h"
#include "win_dialogs.h"
