#pragma once

#include <memory>
#include <optional>
#include <string>

#include "files/FileDialog.h"
#include "files/MineMap.h"
#include "files/ReplaceFile.h"
#include "model/Random.h"

namespace quillimer {

class cField;

// The File menu's mine-map commands. Each asks for a file through the dialog
// it is handed and reports success or failure by its result, showing
// nothing; a failure other than a cancelled dialog leaves its reason here for
// the caller to tell the player.
class cFile {
 public:
  // Writes the board's mines to the chosen file; a failed save leaves an
  // existing file as it was.
  bool SaveFld(cField& nField, FileDialog& Cdl);
  // A new board built from the chosen file, named after it, drawing from
  // random; the caller attaches its surface and clock and starts it.
  std::unique_ptr<cField> LoadFld(FileDialog& Cdl, Random& random);

  // Why the last save or load failed; empty after a success or a cancel.
  const std::optional<ReplaceResult>& SaveFailure() const { return saveFailure_; }
  const std::optional<MineMapRefusal>& LoadRefusal() const { return loadRefusal_; }
  // The path the dialog returned last, empty after a cancel.
  const std::string& Chosen() const { return chosen_; }

 private:
  std::optional<ReplaceResult> saveFailure_;
  std::optional<MineMapRefusal> loadRefusal_;
  std::string chosen_;
};

}  // namespace quillimer
