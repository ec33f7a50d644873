/*
 * Turns JSON text into a Value tree and back. Reading lets rapidjson build its document first,
 * then convert copies that recursively into Values, so nothing returned refers to the document.
 * Writing sends one Printer through the tree with std::visit, and its writer tracks the nesting
 * and places the commas.
 */
#include "engine/base/Json.h"

#include "engine/base/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace engine {
namespace {

// Parsing is iterative but convert recurses, so this bounds its use of the stack.
constexpr int kDeepestNesting = 128;

std::string textOf(const rapidjson::Value& json)
{
    return {json.GetString(), json.GetStringLength()};
}

Value convert(const rapidjson::Value& json, int depth)
{
    if (json.IsBool())
        return json.GetBool();
    // Integers are tested before IsNumber, which is true for them as well and would turn 3 into
    // 3.0.
    if (json.IsInt64())
        return json.GetInt64();
    if (json.IsUint64())
        return json.GetUint64();
    if (json.IsNumber())
        return json.GetDouble();
    if (json.IsString())
        return textOf(json);
    // Scalars have returned by now, so at the limit just arrays and objects are replaced by null,
    // while a number at that depth survives.
    if (json.IsNull() || depth == kDeepestNesting)
        return {};
    if (json.IsArray()) {
        ValueList list;
        list.reserve(json.Size());
        for (const auto& element : json.GetArray())
            list.push_back(convert(element, depth + 1));
        return list;
    }
    Dictionary dictionary;
    // emplace leaves an existing key alone, so the first of two members with the same name wins.
    for (const auto& member : json.GetObject())
        dictionary.emplace(textOf(member.name), convert(member.value, depth + 1));
    return dictionary;
}

struct Printer {
    rapidjson::Writer<rapidjson::StringBuffer> out;

    void operator()(std::monostate) { out.Null(); }
    void operator()(bool flag) { out.Bool(flag); }
    void operator()(std::int64_t number) { out.Int64(number); }
    void operator()(double number) { out.Double(number); }
    void operator()(const std::string& text) { out.String(text.data(), static_cast<unsigned>(text.size())); }
    void operator()(const ValueList& list)
    {
        out.StartArray();
        // Passing *this by reference keeps nested values on the same writer, which knows what is
        // still open.
        for (const Value& value : list)
            std::visit(*this, value.content());
        out.EndArray();
    }
    void operator()(const Dictionary& dictionary)
    {
        out.StartObject();
        for (const auto& [key, value] : dictionary) {
            (*this)(key);
            std::visit(*this, value.content());
        }
        out.EndObject();
    }
};

} // namespace

std::optional<Value> parseJson(std::string_view text)
{
    // An empty view may hold a null pointer, so it is turned away before its data is used.
    rapidjson::Document document;
    // Iterative, so that no nesting can overflow the stack.
    if (text.empty() || document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        return std::nullopt;
    return convert(document, 0);
}

std::optional<Value> readJson(std::string_view name)
{
    const std::optional<std::string> text = files::readText(name);
    return text ? parseJson(*text) : std::nullopt;
}

std::string printJson(const Value& value)
{
    rapidjson::StringBuffer buffer;
    Printer printer{rapidjson::Writer<rapidjson::StringBuffer>(buffer)};
    std::visit(printer, value.content());
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace engine
