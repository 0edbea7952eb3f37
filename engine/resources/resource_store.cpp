/*
 * Finds, reads and lists files under one root folder. A caller's path first goes through Checked,
 * which normalises it and logs a refusal; ResolveChecked then maps it to a real file, trying the
 * exact name before an extension match. LoadText builds on LoadBytes, and LoadAllText on ListAll
 * followed by LoadText for each file. Nothing is cached, so each call looks at the disk again.
 */
#include "engine/resources/resource_store.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"
#include "engine/resources/resource_path.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The error_code form makes a missing or unreachable file answer false instead of throwing.
bool IsRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool IsHidden(const fs::path& p) {
  return p.filename().string().starts_with('.');
}

// Accepts "json" and ".json" alike; empty stays empty, which ListAll takes as no filter.
std::string DottedExtension(std::string_view extension) {
  if (extension.empty() || extension.front() == '.') return std::string(extension);
  std::string dotted(1, '.');  // built up in place: GCC 12 warns (wrongly) on "." + string
  dotted.append(extension);
  return dotted;
}

}  // namespace

std::optional<std::string> ResourceStore::Checked(std::string_view path) const {
  auto normal = NormalizeResourcePath(path);
  if (!normal) {
    log::Errorf(
        "Resource path \"{}\" refused: paths are relative to the content root and stay "
        "inside it",
        path);
  }
  return normal;
}

// Expects a path already passed by Checked. A plain miss is not logged here, so Exists can ask
// quietly and LoadBytes can report it.
std::optional<std::string> ResourceStore::ResolveChecked(const std::string& normal) const {
  if (normal.empty()) return std::nullopt;
  if (IsRegularFile(root_ / normal)) return normal;

  // No exact file: look for "<name>.<ext>" beside where it would be.
  const fs::path wanted = root_ / normal;
  std::error_code ec;
  fs::directory_iterator it(wanted.parent_path(), ec);
  if (ec) return std::nullopt;
  // The dot belongs to the prefix, so "text" does not match "texts.csv".
  const std::string prefix = wanted.filename().string() + ".";
  std::vector<std::string> matches;
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    // Only one extension may follow: for "a", "a.json" matches but "a.tar.gz" does not, because of
    // its second dot.
    if (name.size() > prefix.size() && name.starts_with(prefix) &&
        name.find('.', prefix.size()) == std::string::npos && IsRegularFile(entry.path())) {
      matches.push_back(name);
    }
  }
  if (matches.size() == 1) {
    // Puts the folder part back before the name found: "Texts/texts" keeps "Texts/" and gains
    // "texts.csv".
    const auto slash = normal.rfind('/');
    return (slash == std::string::npos ? std::string() : normal.substr(0, slash + 1)) +
           matches.front();
  }
  // Several matches count as none, since directory order is unspecified and picking the first
  // could vary. Sorting keeps the message steady.
  if (matches.size() > 1) {
    std::sort(matches.begin(), matches.end());
    std::string names;
    for (const auto& m : matches) names += (names.empty() ? "" : ", ") + m;
    log::Warningf("Resource \"{}\" is ambiguous: {} all match; name the extension", normal, names);
  }
  return std::nullopt;
}

std::optional<std::string> ResourceStore::Resolve(std::string_view path) const {
  const auto normal = Checked(path);
  if (!normal) return std::nullopt;
  return ResolveChecked(*normal);
}

bool ResourceStore::Exists(std::string_view path) const {
  return Resolve(path).has_value();
}

// Calls the two steps itself instead of Resolve, so a refused path is not also logged as not
// found.
std::optional<std::vector<std::uint8_t>> ResourceStore::LoadBytes(std::string_view path) const {
  const auto normal = Checked(path);
  if (!normal) return std::nullopt;
  const auto found = ResolveChecked(*normal);
  if (!found) {
    log::Warningf("Resource \"{}\" not found under {}", *normal, root_.string());
    return std::nullopt;
  }
  std::ifstream in(root_ / *found, std::ios::binary);
  if (!in) {
    log::Errorf("Resource \"{}\" could not be read from {}", *found, root_.string());
    return std::nullopt;
  }
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
  auto bytes = LoadBytes(path);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

std::vector<std::string> ResourceStore::ListAll(std::string_view folder, std::string_view extension,
                                                ListDepth depth) const {
  std::vector<std::string> files;
  const auto normal = Checked(folder);
  if (!normal) return files;
  // Appending an empty path would add a trailing separator to the root.
  const fs::path base = normal->empty() ? root_ : root_ / *normal;
  const std::string suffix = DottedExtension(extension);

  const auto consider = [&](const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    if (IsHidden(entry.path()) || !IsRegularFile(entry.path())) return;
    // The suffix includes its dot, so "json" does not pick up "myjson", and the name must have
    // something before it.
    if (!suffix.empty() && !(name.size() > suffix.size() && name.ends_with(suffix))) return;
    // Relative to the root rather than to the folder, so each result can be passed straight to
    // LoadText.
    files.push_back(entry.path().lexically_relative(root_).generic_string());
  };

  std::error_code ec;
  if (depth == ListDepth::Direct) {
    // A missing folder gives an empty list, and an error on the way ends the walk with the files
    // found so far.
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
      consider(*it);
    }
  } else {
    fs::recursive_directory_iterator it(base, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code kind;
      if (IsHidden(it->path()) && it->is_directory(kind)) {
        // Skipping the entry alone is not enough: the iterator would still descend and list
        // ordinary names inside the hidden folder.
        it.disable_recursion_pending();
        continue;
      }
      consider(*it);
    }
  }
  // std::string compares bytes, which is the order content authors are told to rely on.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<TextResource> ResourceStore::LoadAllText(std::string_view folder,
                                                     std::string_view extension,
                                                     ListDepth depth) const {
  std::vector<TextResource> texts;
  for (auto& path : ListAll(folder, extension, depth)) {
    // LoadText reads the path before the body moves it into the result.
    if (auto text = LoadText(path)) texts.push_back({std::move(path), std::move(*text)});
  }
  return texts;
}

}  // namespace engine
