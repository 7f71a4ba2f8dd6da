/*
 * Hands the arguments after the program name to RunCli and returns its status.
 */
#include <iostream>

#include "cli/Cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quillimer::RunCli(args, std::cout, std::cerr);
}
