// The values of dictionary (".plist") files, and reading and writing those files.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;

/// Reading never fails: scalars convert into one another, and anything else gives the fallback or an empty result.
class Value {
public:
    using Content = std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, Dictionary>;

    Value() = default;
    Value(bool flag) : content_(flag) {}
    Value(std::integral auto number) : content_(static_cast<std::int64_t>(number)) {}
    Value(double number) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(ValueList list) : content_(std::move(list)) {}
    Value(Dictionary dictionary) : content_(std::move(dictionary)) {}

    bool isNull() const { return content_.index() == 0; }
    const Content& content() const { return content_; }

    bool asBool(bool fallback = false) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    int asInt(int fallback = 0) const { return static_cast<int>(asInt64(fallback)); }
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    std::string asString(std::string_view fallback = "") const;
    const ValueList& asList() const;
    const Dictionary& asDictionary() const;

    /// The member of a dictionary, or a null value.
    const Value& operator[](std::string_view key) const;

private:
    Content content_;
};

/// The member, or a null value.
const Value& valueAt(const Dictionary& dictionary, std::string_view key);

std::optional<Dictionary> parseDictionary(std::string_view xml);
std::string printDictionary(const Dictionary& dictionary);

/// A missing file reads as empty; so does a damaged one, which is logged.
Dictionary readDictionary(std::string_view name);
bool writeDictionary(std::string_view path, const Dictionary& dictionary);

} // namespace engine
