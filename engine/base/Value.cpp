/*
 * Converts Values between scalar types and reads and writes them as property list XML. Reading
 * goes from file to text to a pugixml document, and parseElement then builds the tree; writing
 * runs the same path backwards through ElementWriter. Lookups that find nothing return references
 * to shared empty objects, so chained lookups need no checks in between. Damaged input ends in a
 * fallback, a null or an empty dictionary.
 */
#include "engine/base/Value.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Bounds the recursion of parseElement on deeply nested files.
constexpr int kDeepestNesting = 64;

template <class Number>
Number parseNumber(std::string_view text, Number fallback)
{
    // from_chars leaves its target alone when it fails, so text without a number, or with one out
    // of range, gives the fallback. It reads as far as it can: "12px" gives 12, but " 12" gives
    // the fallback because leading spaces are not skipped.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

Value parseElement(pugi::xml_node element, int depth)
{
    const std::string_view kind = element.name();
    if (kind == "true" || kind == "false")
        return kind == "true";
    if (kind == "integer")
        return parseNumber<std::int64_t>(element.child_value(), 0);
    if (kind == "real")
        return parseNumber(element.child_value(), 0.0);
    if (kind == "string")
        return element.child_value();
    // Scalars were handled above, so at the limit containers alone become null.
    if (depth == kDeepestNesting)
        return {};
    if (kind == "array") {
        ValueList list;
        for (const pugi::xml_node child : element.children())
            list.push_back(parseElement(child, depth + 1));
        return list;
    }
    if (kind == "dict") {
        Dictionary dictionary;
        // A value is whatever element follows its key. A key with nothing after it gets null, and
        // a repeated key keeps its last value.
        for (const pugi::xml_node key : element.children("key"))
            dictionary[key.child_value()] = parseElement(key.next_sibling(), depth + 1);
        return dictionary;
    }
    return {};
}

// Appends the visited value as a child of parent. Containers make a new writer for their own
// element, so their members land inside it.
struct ElementWriter {
    pugi::xml_node parent;

    void leaf(const char* kind, const std::string& text) { parent.append_child(kind).text() = text.c_str(); }

    // The format has no element for null, so it is written as an empty string and reads back as
    // one.
    void operator()(std::monostate) { leaf("string", ""); }
    void operator()(bool flag) { parent.append_child(flag ? "true" : "false"); }
    void operator()(std::int64_t number) { leaf("integer", std::to_string(number)); }
    // The shortest text that reads back as the same double.
    void operator()(double number) { leaf("real", fmt::format("{}", number)); }
    void operator()(const std::string& text) { leaf("string", text); }
    void operator()(const ValueList& list)
    {
        ElementWriter array{parent.append_child("array")};
        for (const Value& value : list)
            std::visit(array, value.content());
    }
    void operator()(const Dictionary& dictionary)
    {
        ElementWriter members{parent.append_child("dict")};
        for (const auto& [key, value] : dictionary) {
            members.leaf("key", key);
            std::visit(members, value.content());
        }
    }
};

template <class T>
const T& contentOrEmpty(const Value::Content& content)
{
    // Static, so that the returned reference outlives the call.
    static const T empty;
    const T* held = std::get_if<T>(&content);
    return held ? *held : empty;
}

} // namespace

bool Value::asBool(bool fallback) const
{
    // Other text is judged as a number: "2" is true, "0" is false, and "yes" gives the fallback.
    if (const auto* text = std::get_if<std::string>(&content_); text && (*text == "true" || *text == "false"))
        return *text == "true";
    return asDouble(fallback) != 0;
}

std::int64_t Value::asInt64(std::int64_t fallback) const
{
    if (const auto* number = std::get_if<std::int64_t>(&content_))
        return *number;
    if (const auto* flag = std::get_if<bool>(&content_))
        return *flag;
    // Casting a double outside the range of int64 is undefined, hence the test. NaN fails the
    // comparison too and gives the fallback; -2.7 becomes -2.
    if (const auto* real = std::get_if<double>(&content_))
        return std::abs(*real) < 0x1p63 ? static_cast<std::int64_t>(*real) : fallback;
    // Digits are read up to the first other character, so "3.9" gives 3.
    if (const auto* text = std::get_if<std::string>(&content_))
        return parseNumber(*text, fallback);
    return fallback;
}

double Value::asDouble(double fallback) const
{
    double result = fallback;
    if (const auto* real = std::get_if<double>(&content_))
        result = *real;
    else if (const auto* text = std::get_if<std::string>(&content_))
        result = parseNumber(*text, fallback);
    else if (std::holds_alternative<std::int64_t>(content_) || std::holds_alternative<bool>(content_))
        result = static_cast<double>(asInt64());
    // Infinity and NaN are stopped here, whether they were stored as reals or parsed from text
    // such as "inf".
    return std::isfinite(result) ? result : fallback;
}

std::string Value::asString(std::string_view fallback) const
{
    if (const auto* text = std::get_if<std::string>(&content_))
        return *text;
    if (const auto* number = std::get_if<std::int64_t>(&content_))
        return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&content_))
        return fmt::format("{}", *real);
    if (const auto* flag = std::get_if<bool>(&content_))
        return *flag ? "true" : "false";
    return std::string(fallback);
}

const ValueList& Value::asList() const
{
    return contentOrEmpty<ValueList>(content_);
}

const Dictionary& Value::asDictionary() const
{
    return contentOrEmpty<Dictionary>(content_);
}

const Value& Value::operator[](std::string_view key) const
{
    return valueAt(asDictionary(), key);
}

const Value& valueAt(const Dictionary& dictionary, std::string_view key)
{
    // One shared null that lasts as long as the program, so the reference stays valid for missing
    // keys.
    static const Value null;
    const auto member = dictionary.find(key);
    return member != dictionary.end() ? member->second : null;
}

std::optional<Dictionary> parseDictionary(std::string_view xml)
{
    pugi::xml_document document;
    // The extra flag keeps white space that is the sole content of an element; a string of one
    // space would otherwise read as empty.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    // In pugixml a child of a null node is null again, so this covers a missing plist as well as a
    // missing dict.
    const pugi::xml_node top = document.child("plist").child("dict");
    if (!top)
        return std::nullopt;
    // The dictionary is copied into the result before the temporary Value that owns it is
    // destroyed.
    return parseElement(top, 0).asDictionary();
}

std::string printDictionary(const Dictionary& dictionary)
{
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    ElementWriter{plist}(dictionary);
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

Dictionary readDictionary(std::string_view name)
{
    const std::optional<std::string> xml = files::readText(name);
    if (!xml)
        return {};
    std::optional<Dictionary> dictionary = parseDictionary(*xml);
    if (!dictionary)
        log("Damaged dictionary file: {}", name);
    return std::move(dictionary).value_or(Dictionary{});
}

bool writeDictionary(std::string_view path, const Dictionary& dictionary)
{
    return files::write(path, printDictionary(dictionary));
}

} // namespace engine
