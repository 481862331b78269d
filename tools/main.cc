// The mindwick-table program; see table_tool.h.
#include <iostream>
#include <string>
#include <vector>

#include "tools/table_tool.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Leaves out argv[0], the program's own name, so args[0] is the first word after it.
  const std::vector<std::string> args(argv + 1, argv + argc);
  return mindwick::ToolMain(args, std::cin, std::cout, std::cerr);
}
