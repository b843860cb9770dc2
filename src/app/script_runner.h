#pragma once
// Executes a parsed script against a running session, line by line, the way
// a player or QA would drive the game.
#include <string>

#include "app/script.h"

namespace App {

class GameSession;

class ScriptRunner {
 public:
  enum class Outcome { Quit, Crash, Failed };

  explicit ScriptRunner(GameSession& session) : session_(session) {}

  // Runs every line; the end of the script is a quit. On Failed, error()
  // holds "line N: reason".
  Outcome Run(const Script& script);
  const std::string& error() const { return error_; }

 private:
  bool Execute(const ScriptLine& line);  // false: failed, error_ set
  bool Fail(const ScriptLine& line, const std::string& reason);
  void RunSeconds(double seconds);
  bool TapWorldObject(const ScriptLine& line);

  GameSession& session_;
  std::string error_;
};

}  // namespace App
