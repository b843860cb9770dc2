#pragma once
// The short form of every money amount the player sees: 1500 -> "1.5K".
//
// Owns: the threshold table and the decimal separator in force. Listens to
// nothing, raises nothing. The separator is the user's locale's by default
// (the first call reads it); tests and the command line may pin one.
#include <map>
#include <string>

namespace TovmarGame::Utilities {

class AbbreviationUtility {
 public:
  // Threshold to suffix, walked from the largest down. Nothing above "B":
  // a thousand billions reads 1000.0B.
  static const std::map<long long, std::string> Abbreviations;

  static std::string AbbreviateNumber(float number);

  static char DecimalSeparator();
  static void SetDecimalSeparator(char separator);
  // Back to the user's locale.
  static void UseLocaleDecimalSeparator();
};

}  // namespace TovmarGame::Utilities
