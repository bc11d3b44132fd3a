// Reading the objects of an art file field by field: each read checks the field's type,
// and whatever was never read is refused, so a misspelt field is caught instead of ignored.
// Every error names the file and the place in it ("symbols.Lid.layers[2].frames").
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace latchkey {

class Where {
 public:
  explicit Where(std::string file, std::string path = {})
      : file_(std::move(file)), path_(std::move(path)) {}

  Where field(std::string_view name) const;
  Where index(std::size_t i) const;
  const std::string& path() const { return path_; }
  // Throws ArtError "file: place: what".
  [[noreturn]] void fail(const std::string& what) const;

 private:
  std::string file_;
  std::string path_;
};

class FieldReader {
 public:
  // Refuses a value that is not an object.
  FieldReader(const nlohmann::json& object, Where where);

  const Where& where() const { return where_; }
  Where at(std::string_view key) const { return where_.field(key); }
  bool has(std::string_view key) const;

  // Each returns nothing when the field is absent and refuses a value of the wrong type.
  const nlohmann::json* any(std::string_view key);
  std::optional<std::string> string(std::string_view key);
  std::optional<double> number(std::string_view key);
  std::optional<int> integer(std::string_view key);
  std::optional<bool> boolean(std::string_view key);
  const nlohmann::json* array(std::string_view key);
  const nlohmann::json* object(std::string_view key);

  // Refuses the first field that nothing read; `what` says what kind of object this is.
  void finish(std::string_view what) const;

 private:
  const nlohmann::json* take(std::string_view key);

  const nlohmann::json& object_;
  Where where_;
  std::set<std::string, std::less<>> read_;
};

// "\"name\"" for messages.
std::string inQuotes(std::string_view text);

}  // namespace latchkey
