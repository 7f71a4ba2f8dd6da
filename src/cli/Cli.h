#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillimer {

// quillimer-cli [--trace] MAP.fld [STEP ...]: loads the map as the File
// menu does, plays the steps and prints the board to out. Returns the exit
// status: 0; 2 with one line on err and nothing on out when the map or a step
// is refused; 1 when the board could not be written. args leaves out the
// program name. With --generate first it writes a new map instead
// (RunGenerate).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillimer
