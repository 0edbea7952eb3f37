#pragma once
// One analytics event waiting for the service to become ready: the event name and its one
// string parameter.
#include <string>
#include <utility>

class FirebaseEvent {
 public:
  FirebaseEvent(std::string string1, std::string string2, std::string string3)
      : str1_(std::move(string1)), str2_(std::move(string2)), str3_(std::move(string3)) {}

  std::string str1_;  // event name
  std::string str2_;  // parameter name
  std::string str3_;  // parameter value

  bool operator==(const FirebaseEvent&) const = default;
};
