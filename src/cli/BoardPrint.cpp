/*
 * Builds the board text: a header with the field's status number, its mine total and the mines
 * left, then every row from BoardRows.
 */
#include "cli/BoardPrint.h"

#include "model/BoardText.h"
#include "model/cField.h"

namespace quillimer {

std::string PrintBoard(cField& field) {
  std::string text = "status " + std::to_string(field.FldStatus()) + " mines " + std::to_string(field.MTot()) +
                     " left " + std::to_string(field.MCnt()) + "\n";
  for (const std::string& row : BoardRows(field)) text += row + "\n";
  return text;
}

}  // namespace quillimer
