#pragma once

// Moved to tests/support; kept for the files that still include it from here.
#include "support/TempDir.h"
