/*
 * Builds display texts from the UI word table. `ToWordString` joins a record with its
 * continuations, and the `composeUIWord` overloads pass the result through `Composer`, which
 * replaces numbered markers with the values. Numbers and strings are counted separately in
 * argument order, so `%d1` and `%s1` can stand in one word.
 */
#include "data/text/Words.h"

#include "data/tables/Tables.h"
#include "engine/base/Log.h"

#include <climits>
#include <cstdlib>

namespace {

constexpr char kMissingWord[] = "Error";
constexpr int kMaxContinuations = 30;

/// Fills a word's markers one value after the other.
class Composer {
public:
    explicit Composer(WordId id) : text_(ToWordString(id)) {}

    void put(int number) { replaceAll("%d" + to_string(++numbers_), to_string(number)); }
    void put(std::string_view text) { replaceAll("%s" + to_string(++texts_), text); }

    std::string take() { return std::move(text_); }

private:
    void replaceAll(std::string_view marker, std::string_view value)
    {
        // The search resumes behind the inserted value, so a value that contains its own marker
        // cannot loop forever.
        for (auto at = text_.find(marker); at != std::string::npos; at = text_.find(marker, at + value.size()))
            text_.replace(at, marker.size(), value);
    }

    std::string text_;
    int numbers_ = 0;
    int texts_ = 0;
};

template <class... Values>
std::string compose(WordId id, Values... values)
{
    Composer composer(id);
    (composer.put(values), ...);
    return composer.take();
}

} // namespace

std::string ToWordString(WordId id)
{
    std::string text;
    std::uint16_t next = id.value();
    // The bound ends a chain that links back to itself: at most 31 records are joined, the first
    // and 30 continuations.
    for (int continuations = 0; continuations <= kMaxContinuations; ++continuations) {
        const auto* record = TABLES::UIWord::find(next);
        if (!record) {
            // A gap anywhere in the chain discards the text gathered so far; the id reported is
            // the one not found.
            engine::reportMissing("word", to_string(next));
            return kMissingWord;
        }
        text += record->text.view();
        next = record->next;
        if (next == 0)
            break;
    }
    return text;
}

std::string composeUIWord(WordId id, int a)
{
    return compose(id, a);
}

std::string composeUIWord(WordId id, int a, int b)
{
    return compose(id, a, b);
}

std::string composeUIWord(WordId id, int a, int b, int c)
{
    return compose(id, a, b, c);
}

std::string composeUIWord(WordId id, int a, int b, int c, int d, int e)
{
    return compose(id, a, b, c, d, e);
}

std::string composeUIWord(WordId id, std::string_view s)
{
    return compose(id, s);
}

std::string composeUIWord(WordId id, std::string_view s, std::string_view t)
{
    return compose(id, s, t);
}

std::string composeUIWord(WordId id, int a, std::string_view s)
{
    return compose(id, a, s);
}

std::string composeUIWord(WordId id, std::string_view s, int a)
{
    return compose(id, s, a);
}

std::string composeUIWord(WordId id, int a, int b, std::string_view s)
{
    return compose(id, a, b, s);
}

int stoi(std::string_view text)
{
    // The copy supplies the terminating null that `strtoll` needs. Text after the number is
    // ignored, no digits give 0, and "3000000000" is clamped to INT_MAX where int has 32 bits.
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string wordOr(WordId id, std::string_view fallback)
{
    // Only the first record is tested, so a broken continuation still gives "Error" and not the
    // fallback.
    return TABLES::UIWord::find(id.value()) ? ToWordString(id) : std::string(fallback);
}
