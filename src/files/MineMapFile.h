#pragma once

#include <memory>
#include <string>

#include "files/MineMap.h"
#include "model/Random.h"

namespace quillimer {

class cField;

// Reads the map in the file at path. A file longer than the largest map is
// refused after reading no more than one byte past that size.
MineMapResult LoadMineMapFile(const std::string& path);

// The mine-map file's bytes for the board's mines: one line of '0' and '1'
// per row, each ending in CR LF.
std::string WriteMineMap(cField& nField);

// A new board holding the map's mines, every cell covered, named Tag, that
// lays any further mine from random. It has no surface or clock yet; the
// caller attaches them and starts it.
std::unique_ptr<cField> BuildField(const MineMap& map, const std::string& Tag, Random& random);

}  // namespace quillimer
