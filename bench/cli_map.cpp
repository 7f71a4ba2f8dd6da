// Writes the map that quillimer-cli is measured on: the largest level's
// layout for seed 1, the one the solver benchmarks use. Prints the step that
// opens its largest blank region.
#include <fstream>
#include <iostream>

#include "PresetBoards.h"
#include "files/MineMapFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quillimer_cli_map OUT.fld\n";
    return 2;
  }
  using namespace quillimer::reference;
  const auto board = OpenedRandomBoard(kLevels.back(), 1);
  std::ofstream file(argv[1], std::ios::binary);
  file << quillimer::WriteMineMap(*board);
  if (!file.flush()) {
    std::cerr << "quillimer_cli_map: cannot write " << argv[1] << "\n";
    return 1;
  }
  const int first = LargestBlankRegion(*board);
  std::cout << "open:" << first % board->Xx() << "," << first / board->Xx() << "\n";
  return 0;
}
