#pragma once

#include <memory>

#include "files/FileDialog.h"
#include "model/Random.h"

namespace quillimer {

class cField;

// The File menu's mine-map commands. Each asks for a file through the dialog
// it is handed and reports only success or failure: every fault, a cancelled
// dialog included, ends in false or no board, and nothing is shown.
class cFile {
 public:
  // Writes the board's mines to the chosen file; a failed save leaves an
  // existing file as it was.
  bool SaveFld(cField& nField, FileDialog& Cdl);
  // A new board built from the chosen file, named after it, drawing from
  // random; the caller attaches its surface and clock and starts it.
  std::unique_ptr<cField> LoadFld(FileDialog& Cdl, Random& random);
};

}  // namespace quillimer
