#pragma once
// How an editor shows a field depending on another one. Carried for tools;
// it changes nothing at run time.
#include <string>

namespace TovmarGame::Utilities::Attributes::ShowIf {

enum class DisablingTypes : int { ReadOnly = 2, DontDraw = 3 };

class ShowIfAttribute {
 public:
  ShowIfAttribute(std::string comparedPropertyName, std::string comparedValue, DisablingTypes disablingType)
      : ComparedPropertyName(std::move(comparedPropertyName)),
        ComparedValue(std::move(comparedValue)),
        DisablingType(disablingType) {}

  std::string ComparedPropertyName;
  std::string ComparedValue;
  DisablingTypes DisablingType;
};

}  // namespace TovmarGame::Utilities::Attributes::ShowIf
