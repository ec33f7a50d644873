/*
 * Reads layout files into statements and unfolds them into flat lists of widget lines. Reading
 * puts the definitions of parts, styles and name prefixes into a kit and returns the remaining
 * statements as layouts. Unfolding then walks a layout's lines, with a Scope carrying down the
 * parent path, box, series and parameters; ranges multiply lines, blocks change the scope, and a
 * part call runs the part's lines in place of its own. The kit must hold the parts by the time a
 * layout that calls them is unfolded.
 */
#include "content/packer/layouts/Script.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>

namespace pack {
namespace {

// Bounds the nesting of part calls, so the 17th call within another fails, whether or not a part
// repeats.
constexpr int kDeepestPart = 16;
// As a name it drops the line, with all below it; a part's caller can pass it as a parameter to
// leave out a widget.
constexpr std::string_view kLeftOut = "-";

std::vector<Statement> statementsOf(const std::string& file, const YAML::Node& map)
{
    std::vector<Statement> statements;
    for (const auto& entry : map) {
        // yaml-cpp counts lines from 0.
        const Place place{file, entry.first.Mark().line + 1};
        if (!entry.first.IsScalar() || entry.second.IsSequence())
            fail(place, "expected \"Name: words\"");
        // A key with nothing after it, or with a map, gets an empty value.
        Statement statement{place, entry.first.Scalar(), entry.second.IsScalar() ? entry.second.Scalar() : ""};
        if (entry.second.IsMap())
            statement.body = statementsOf(file, entry.second);
        statements.push_back(std::move(statement));
    }
    return statements;
}

// YAML would silently take " #ffd590" and the rest of its line for a comment.
void refuseBareHexColours(const std::string& file, const std::string& text)
{
    for (const Line& line : splitLines(file, text)) {
        const size_t hash = line.text.find(" #");
        // npos is larger than any position, so a line without quotes passes both comparisons. A
        // quote before the " #" lets the line through, one after it does not.
        if (hash != std::string::npos && hash + 2 < line.text.size() && line.text.find('\'') > hash &&
            line.text.find('"') > hash)
            fail(line.place, "\"#\" starts a comment here: write the colour as r,g,b or put the line's words in '...'");
    }
}

void define(std::map<std::string, Statement>& definitions, const std::string& name, const Statement& statement)
{
    // emplace leaves the first definition in place, so its position can be named in the error.
    if (const auto [first, isNew] = definitions.emplace(name, statement); !isNew)
        fail(statement.place, "{} is already defined at {}", name, first->second.place.text());
}

std::string afterFirstWord(std::string_view text)
{
    // Without a space the result is empty, as the start is capped at the text's length.
    return std::string(trim(text.substr(std::min(text.find(' '), text.size()))));
}

// What the lines of a block or a part inherit.
struct Scope {
    std::string parent; // ends in "/" unless it is the root
    // The widget named by the nearest "in" block, empty for the parent itself.
    std::string box;
    // Goes to the widgets whose line has no range of its own.
    Series series;
    // The keys include the "$", as in "$n" and "$*".
    std::map<std::string, std::string> parameters;
    std::string caller; // the places of the calls that led here, for errors
    int depth = 0;
};

// A parameter's name is letters only, so "$tab_1" is $tab and "_1".
std::string substitute(const Place& place, std::string_view text, const Scope& scope)
{
    std::string result;
    // Takes one character or one "$" name at a time. The inserted values are not searched again,
    // so a "$" in them stays.
    for (size_t at = 0; at < text.size();) {
        size_t end = at + 1;
        if (text[at] == '$' && text.substr(end, 1) == "*")
            ++end;
        else if (text[at] == '$')
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
                ++end;

        const std::string piece(text.substr(at, end - at));
        // Either a plain character or a "$" with no letter or "*" after it, which stays as it is.
        if (piece.size() == 1)
            result += piece;
        else if (const auto found = scope.parameters.find(piece); found != scope.parameters.end())
            result += found->second;
        else if (piece == "$n")
            fail(place, "$n counts the names of a range, and no layout, block or part above this line is one "
                        "(a range line names its own with braces in its words)");
        else
            fail(place, "there is no parameter {} here", piece);
        at = end;
    }
    return result;
}

bool isRange(const std::string& key)
{
    return key.substr(0, key.find(' ')).find('{') != std::string::npos;
}

// One line out of a range, with its position among the others.
struct Instance {
    std::string key;
    std::string value;
    Series series;
};

// The first word of the key drives the ranges of the rest of the line; without one the line stays in its scope's
// series.
std::vector<Instance> instancesOf(const Place& place, const std::string& key, const std::string& value, Series outer)
{
    if (!isRange(key))
        return {{key, value, outer}};

    // Key and value are expanded as one text, so that the ranges in both advance together, and are
    // then cut apart at the mark.
    const std::vector<std::string> lines = expandRanges(place, key + " :: " + value);
    std::vector<Instance> instances;
    for (const std::string& line : lines) {
        // The mark is sought without its last space, so the cut works whether or not a space
        // follows; trim removes it.
        const size_t colon = line.find(" ::");
        instances.push_back({line.substr(0, colon),
                             std::string(trim(std::string_view(line).substr(colon + 3))),
                             {static_cast<int>(instances.size()), static_cast<int>(lines.size())}});
    }
    return instances;
}

// "$n" counts the names of the nearest range above a line (a layout's, a block's or a part call's), and a line with
// none above it has no "$n": there it would silently be 1, and a range line's own words cannot count themselves.
Scope enter(Scope scope, Series series, bool isRange)
{
    // The index counts from 0 and "$n" from 1. Without a range the "$n" from further up stays in
    // force.
    scope.series = series;
    if (isRange)
        scope.parameters["$n"] = std::to_string(series.index + 1);
    return scope;
}

// Writes the lines of one layout, or of one animation block in it, to the list it is handed,
// calling itself for blocks and parts.
class Unfolder {
public:
    Unfolder(const LayoutKit& kit, LayoutSource& layout) : kit_(kit), layout_(layout) {}

    void unfold(const std::vector<Statement>& statements, const Scope& scope, std::vector<WidgetLine>& lines)
    {
        // A copy, since a part's body serves many calls and must keep its "$" names.
        for (Statement statement : statements) {
            statement.place.file = scope.caller + statement.place.file;
            // The body is left alone here; it is filled in when it is unfolded itself, with the
            // parameters of its own scope. As the key is filled in first, a parameter can even
            // choose which part is called.
            statement.key = substitute(statement.place, statement.key, scope);
            statement.value = substitute(statement.place, statement.value, scope);
            unfoldOne(statement, scope, lines);
        }
    }

private:
    void unfoldOne(const Statement& statement, const Scope& scope, std::vector<WidgetLine>& lines)
    {
        const std::string first = statement.key.substr(0, statement.key.find(' '));
        // These three words win over a part of the same name.
        const bool isBlock = first == "in" || first == "under" || first == "animate";
        const auto part = kit_.parts.find(first);
        if (!isBlock && part == kit_.parts.end())
            return addWidgets(statement, scope, lines);

        const std::string rest = afterFirstWord(statement.key);
        if (isBlock && (rest.empty() || !statement.value.empty()))
            fail(statement.place, "\"{}\" takes a name, and its lines go below it", first);
        // Tested ahead of the expansion and the call, so a part that is left out has its words
        // unchecked.
        if (rest.substr(0, rest.find(' ')) == kLeftOut)
            return;

        for (const Instance& instance : instancesOf(statement.place, rest, statement.value, scope.series)) {
            Scope inner = enter(scope, instance.series, isRange(rest));
            if (!isBlock) {
                // The call keeps its series, so the widgets of a part called over a range can be
                // spread like those of a ranged line.
                call(part->second, statement, instance, inner, lines);
                continue;
            }
            // A block's range repeats its lines but does not number its widgets for spreading;
            // "$n" is what they get from it.
            inner.series = {};
            if (first == "in") {
                // The widgets stay children of the same parent; just the box they are placed in
                // changes.
                inner.box = instance.key;
                unfold(statement.body, inner, lines);
            } else if (first == "under") {
                inner.parent += instance.key + '/';
                // The box was meant for the level above; the children start out in their new
                // parent.
                inner.box.clear();
                unfold(statement.body, inner, lines);
            } else {
                AnimationSource animation{statement.place, split(instance.key)[0], afterFirstWord(instance.key)};
                // These lines go to the animation, not to the layout's widgets.
                unfold(statement.body, inner, animation.lines);
                layout_.animations.push_back(std::move(animation));
            }
        }
    }

    void addWidgets(const Statement& statement, const Scope& scope, std::vector<WidgetLine>& lines)
    {
        if (statement.key.find(' ') != std::string::npos)
            fail(statement.place, "there is no part \"{}\"", split(statement.key)[0]);
        if (!statement.body.empty())
            fail(statement.place, "children go below \"under {0}:\", or are named \"{0}/Child\"", statement.key);
        if (statement.key == kLeftOut)
            return;
        for (const Instance& instance : instancesOf(statement.place, statement.key, statement.value, scope.series)) {
            // "root" means the layout's root, even inside an "under" block.
            const std::string path = instance.key == "root" ? "" : scope.parent + instance.key;
            lines.push_back({statement.place, path, instance.value, scope.box, instance.series});
        }
    }

    // The key's words fill the parameters in order, "name=value" sets one anywhere, and the other words become "$*".
    void call(const Statement& part, const Statement& statement, const Instance& instance, Scope scope,
              std::vector<WidgetLine>& lines)
    {
        const Place& place = statement.place;
        // The scope is a copy, so this counts how deep the calls are nested, not how many there
        // are.
        if (++scope.depth > kDeepestPart)
            fail(part.place, "the part calls itself");
        if (!statement.body.empty())
            fail(place, "a part takes words, not lines");

        std::vector<std::string> names;
        const auto counted = scope.parameters.find("$n");
        // A part sees none of its caller's parameters but "$n"; others have to be passed on in the
        // call.
        scope.parameters = counted == scope.parameters.end() ? std::map<std::string, std::string>{}
                                                             : std::map<std::string, std::string>{*counted};
        // Skips "part" and the part's name. "part Row icon gap=8" declares "$icon" and "$gap",
        // with 8 as the default for the latter.
        for (const std::string& word : split(afterFirstWord(afterFirstWord(part.key)))) {
            const size_t equals = word.find('=');
            names.push_back('$' + word.substr(0, equals));
            if (equals != std::string::npos)
                scope.parameters[names.back()] = word.substr(equals + 1);
        }
        const auto setByName = [&](const std::string& word) {
            const size_t equals = word.find('=');
            const std::string name = '$' + word.substr(0, equals);
            // A "name=value" whose name the part does not declare is not used up here: among the
            // key's words it is an error, among the value's it goes on into "$*".
            const bool isParameter = equals != std::string::npos && std::ranges::count(names, name) > 0;
            if (isParameter)
                scope.parameters[name] = word.substr(equals + 1);
            return isParameter;
        };

        // With "Row icon gap=8", both "Row star 12" and "Row gap=12 star" give "$icon" star and
        // "$gap" 12, since a word set by name does not advance this count.
        size_t next = 0;
        for (const std::string& word : split(instance.key)) {
            if (setByName(word))
                continue;
            if (next == names.size() || word.find('=') != std::string::npos)
                fail(place, "\"{}\" does not fit \"{}\"", word, part.key);
            scope.parameters[names[next++]] = word;
        }
        // The leading ";" sets these words apart from those before "$*" in the part's line, and is
        // there even when the call adds none.
        std::string rest = ";";
        // Once " = " and a word after it are in the text, the words that follow are passed on even
        // if they look like a parameter being set.
        for (const std::string& word : split(instance.value))
            if (rest.find(" = ") != std::string::npos || !setByName(word))
                rest += ' ' + word;
        scope.parameters["$*"] = rest;

        // Defaults are already in, so a name missing here was given neither a default nor a value.
        for (const std::string& name : names)
            if (!scope.parameters.contains(name))
                fail(place, "\"{}\" needs its {}", part.key, name.substr(1));
        // The place already carries the earlier calls in its file name, so the chain grows with
        // each level.
        scope.caller = place.text() + ": in ";
        unfold(part.body, scope, lines);
    }

    const LayoutKit& kit_;
    // Receives the animations; widget lines go through the list that is passed along.
    LayoutSource& layout_;
};

} // namespace

std::string LayoutKit::wordsForName(std::string_view name) const
{
    const std::pair<std::string, std::string>* best = nullptr;
    // The longest prefix wins: for "BtnCloseTop", "BtnClose" beats "Btn". Of two equal ones the
    // earlier counts.
    for (const auto& prefix : prefixes)
        if (name.starts_with(prefix.first) && (!best || prefix.first.size() > best->first.size()))
            best = &prefix;
    return best ? best->second : "";
}

std::vector<Statement> readLayoutFile(const std::string& path, LayoutKit& kit)
{
    const std::string text = Packer::read(path);
    // Has to look at the raw text, as the parser drops comments.
    refuseBareHexColours(path, text);
    YAML::Node document;
    try {
        document = YAML::Load(text);
    } catch (const YAML::Exception& error) {
        fail({path, error.mark.line + 1}, "{}", error.msg);
    }
    // An empty file is allowed and gives no layouts.
    if (!document.IsMap() && !document.IsNull())
        fail({path, 1}, "expected \"Folder/Layout:\" with its widgets below");

    std::vector<Statement> layouts;
    for (Statement& statement : statementsOf(path, document)) {
        const std::vector<std::string> words = split(statement.key);
        // One word makes a layout, so a layout's name cannot contain spaces.
        if (words.size() == 1)
            layouts.push_back(std::move(statement));
        else if (words.size() > 1 && words[0] == "part")
            define(kit.parts, words[1], statement);
        else if (words.size() == 2 && words[0] == "style")
            define(kit.styles, words[1], statement);
        else if (words.size() > 1 && words[0] == "names")
            for (size_t i = 1; i < words.size(); ++i)
                kit.prefixes.emplace_back(words[i], statement.value);
        else
            fail(statement.place, "expected a layout's name, \"part\", \"style\" or \"names\"");
    }
    return layouts;
}

std::vector<LayoutSource> unfoldLayout(const Statement& layout, const LayoutKit& kit)
{
    if (!layout.value.empty())
        fail(layout.place, "a layout's widgets go below its name");

    std::vector<LayoutSource> sources;
    for (const Instance& instance : instancesOf(layout.place, layout.key, "", {})) {
        // "Shop/Main" becomes "GUI/Shop/Main.ExportJson"; a range in the name gives one file for
        // each name.
        LayoutSource source{layout.place, "GUI/" + instance.key + ".ExportJson"};
        Scope scope = enter({}, instance.series, isRange(layout.key));
        // The range runs over files, not over widgets within one, so the lines keep just its "$n".
        scope.series = {};
        Unfolder(kit, source).unfold(layout.body, scope, source.widgets);
        sources.push_back(std::move(source));
    }
    return sources;
}

} // namespace pack
