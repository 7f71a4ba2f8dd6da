#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillimer {

// Whether the arguments ask for a new map rather than a game.
bool AsksToGenerate(const std::vector<std::string>& args);

// quillimer-cli --generate WIDTH HEIGHT MINES [--seed N] [--no-guess]
// [--start X,Y] OUT.fld: writes a new mine map to OUT.fld. With --no-guess
// the map keeps the start cell and its neighbours free, the game's automatic
// advanced completion wins it from there, and "start X,Y" goes to out.
// Returns the exit status: 0; 2 with one line on err for bad arguments; 3 with
// one line on err when no such map was found; 1 when the file could not be
// written. Only on 0 is anything written.
int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillimer
