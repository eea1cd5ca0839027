#pragma once
// The tactical reader's answers the analysis asks for.
#include "engine/tactics/reading.h"
