#pragma once

#include <stdexcept>
#include <string>

namespace quillimer {

// The one error type of the core: a fixed error number with its short
// description, raised to the caller and never caught by the model itself.
class Error : public std::runtime_error {
 public:
  Error(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}

  int Number() const noexcept { return number_; }
  std::string Description() const { return what(); }

 private:
  int number_;
};

namespace errors {
inline Error CellNr() { return Error(100, "error in Cell.Nr"); }
inline Error MTot() { return Error(101, "error in MTot"); }
inline Error Cell() { return Error(900, "error in cell"); }
inline Error Size() { return Error(999, "error in size"); }
// Reading a cell at a negative index.
inline Error SubscriptOutOfRange() { return Error(9, "Subscript out of range"); }
}  // namespace errors

}  // namespace quillimer
