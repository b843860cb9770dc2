// slicemint: the command line. Each subcommand lives in its own file pair;
// this file only wires them into CLI11.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
  CLI::App app{"slicemint: a clicker idle game. A knife cuts coins off a merge grid of pipes."};
  app.require_subcommand(0, 1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);
    std::cerr << "slicemint: " << e.what() << " (see slicemint --help)\n";
    return e.get_exit_code() ? e.get_exit_code() : 2;
  }
  if (app.get_subcommands().empty()) {
    std::cout << app.help();
    return 0;
  }
  return 0;
}
