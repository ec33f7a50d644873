// A process killed while it saves leaves, for the next start, the state from before that save or from after it.
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "tests/support/KillRounds.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace files = engine::files;
namespace store = engine::userDefaults;

namespace {

constexpr const char* kNotes = "Notes.json";

/// Big enough that a kill often lands inside a write.
std::string contentOf(int state)
{
    return fmt::format("{{\"state\":{},\"filler\":\"{}\"}}", state, std::string(64 * 1024, 'a' + state % 26));
}

/// Saves one state after another, each in the user defaults and in a file of its own, and tells each one saved.
[[noreturn]] void saveForever(const std::string& home, int tell)
{
    files::setWritablePath(home);
    store::reload();
    for (int state = store::get("state").asInt();;) {
        ++state;
        store::set("state", state);
        store::set("filler", contentOf(state));
        if (!store::flush() || !files::write(home + kNotes, contentOf(state)))
            _exit(EXIT_FAILURE);
        if (::write(tell, &state, sizeof state) != sizeof state)
            _exit(EXIT_FAILURE);
    }
}

} // namespace

TEST(KilledSave, LeavesTheOldStateOrTheNewWhole)
{
    const TempFolder home;
    int last = 0;      // the last state known to be saved
    int lastNotes = 0; // the notes are saved after the user defaults, so they may lag one state behind
    const auto check = [&](const std::vector<int>& told) {
        const int lowestNotes = told.empty() ? lastNotes : told.back();
        if (!told.empty())
            last = told.back();
        files::setWritablePath(home.path());
        store::reload();
        const int saved = store::get("state").asInt();
        EXPECT_TRUE(saved == last || saved == last + 1) << "saved " << saved << " after " << last;
        // Killed before its first save, the child leaves nothing at all.
        EXPECT_EQ(store::get("filler").asString(), saved == 0 ? std::string() : contentOf(saved));

        const std::string notes = files::readText(home.path() + kNotes).value_or("");
        int state = 0;
        if (!notes.empty() || lastNotes > 0) {
            EXPECT_EQ(std::sscanf(notes.c_str(), "{\"state\":%d", &state), 1) << notes.substr(0, 20);
            EXPECT_EQ(notes, contentOf(state));
            EXPECT_TRUE(state >= lowestNotes && state <= saved) << state << " beside " << saved;
        }
        last = saved;
        lastNotes = state;
    };
    KillRounds::run(
        std::chrono::milliseconds(40), [&](int tell) { saveForever(home.path(), tell); }, check);
    EXPECT_GT(last, 0) << "no save was ever finished";
}
