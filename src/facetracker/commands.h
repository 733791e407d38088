#pragma once

#include "facetracker/options.h"

namespace velmo::facetracker {

/// Does what the options ask for, on the thread of the Qt application. Reports failure by throwing.
void Run(Options options);

} // namespace velmo::facetracker
