#pragma once
// The three preference calls the sound player needs, behind a seam so it can run on any store:
// the app connects the real preference store, tests and tools keep the in-memory one.
#include <map>
#include <string>
#include <string_view>

class IntPrefs {
 public:
  virtual ~IntPrefs() = default;
  // A missing key reads as `defaultValue`.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
};

class MemoryIntPrefs final : public IntPrefs {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  bool HasKey(std::string_view key) const override;

 private:
  std::map<std::string, int, std::less<>> values_;
};
