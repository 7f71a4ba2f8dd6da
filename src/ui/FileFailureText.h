#pragma once

#include <QString>
#include <string>

#include "files/MineMap.h"
#include "files/ReplaceFile.h"

namespace quillimer {

// What the player is told, in Chinese, when saving the map at path failed:
// the step that failed, the system's reason, and whether the old file is as
// it was.
QString SaveFailureText(const std::string& path, const ReplaceResult& failure);

// Why the map at path was refused: the rule it broke, with line and column
// where the fault has a place in the file.
QString LoadRefusalText(const std::string& path, const MineMapRefusal& refusal);

}  // namespace quillimer
