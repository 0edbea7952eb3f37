#pragma once
// Read-only access to the content folder. Paths are relative to the root with '/' between
// folders; an absolute path or one whose ".." would leave the root is refused (logged, no
// result). A path without extension finds its file when exactly one "<path>.<ext>" exists,
// so "Texts/texts" loads "Texts/texts.csv".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How deep ListAll looks.
enum class ListDepth { Direct, Recursive };

struct TextResource {
  std::string path;  // relative to the root, as ListAll gives it
  std::string text;
};

class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }

  // The relative path of the file `path` names (itself or its single extension match).
  std::optional<std::string> Resolve(std::string_view path) const;
  bool Exists(std::string_view path) const;
  std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const;
  // The file as text, without a leading UTF-8 byte-order mark (spreadsheets write one).
  std::optional<std::string> LoadText(std::string_view path) const;

  // The files under `folder` whose names end in `extension` ("json" or ".json"; empty for
  // all), as paths relative to the root, sorted bytewise ("09.json" before "10.json" before
  // "9.json": zero-pad numbers). Hidden files (leading '.') are skipped. Direct lists the
  // folder's own files; Recursive adds those of every folder below, sorted by whole path.
  std::vector<std::string> ListAll(std::string_view folder, std::string_view extension = "",
                                   ListDepth depth = ListDepth::Direct) const;
  // Every listed file's text, in ListAll's order; a file that cannot be read is logged and
  // left out.
  std::vector<TextResource> LoadAllText(std::string_view folder, std::string_view extension = "",
                                        ListDepth depth = ListDepth::Direct) const;

 private:
  // The checked path, or nothing (logged) when it is refused.
  std::optional<std::string> Checked(std::string_view path) const;
  std::optional<std::string> ResolveChecked(const std::string& normal) const;

  std::filesystem::path root_;
};

}  // namespace engine
