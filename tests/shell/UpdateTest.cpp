/*
 * Runs the game's update against a small web server inside the test process. A test puts zip
 * packages and a version file on the server, lets frames run until the game reaches the log-in or
 * raises its alert, then looks at the files, the stored versions and the requests made. Most tests
 * go through the launched game; a few use an AssetsManager alone, with the fixture as its
 * delegate, to see the single reports. The last test kills such an updater at many points and lets
 * a normal start finish the work.
 */
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "shell/update/AssetsManager.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/KillRounds.h"

#include <filesystem>
#include <httplib.h>
#include <zip.h>

using testing::ElementsAre;
using testing::IsSubsetOf;
namespace files = engine::files;

namespace {

/// Uncompressed, so that a test can find the content among the bytes.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    const TempFolder folder;
    const std::string path = folder.path() + "package.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        // The final 0 tells libzip not to take over the buffer. It keeps only the pointer and
        // reads the content in zip_close, so entries must stay alive and unchanged until then.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    // Read before the return destroys the temporary folder, and with it the archive.
    return *files::readText(path);
}

// The server answers on its own thread while the test runs the game's frames, so pages is changed
// and read under pagesMutex.
class Update : public ShellTest, public AssetsManagerDelegateProtocol {
protected:
    Update()
    {
        server.Get(".*",
                   [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
        // One request per connection, so that no idle connection keeps the server busy.
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, because the free port that it picks has to be in
        // the address before a test launches the game.
        addresses.updateServerURL = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        // Waits until the server runs, so that the first request is answered and stop() in the
        // destructor has a running server to end.
        while (!server.is_running())
            std::this_thread::yield();
    }
    // stop() lets the serving thread return. That thread's member is declared last and so
    // destroyed first, which joins it while the server and the pages still exist.
    ~Update() override { server.stop(); }

    void answer(const httplib::Request& request, httplib::Response& response)
    {
        const std::scoped_lock lock(pagesMutex);
        const auto page = pages.find(request.path);
        // The default missing page, "nothing 0", reads as a version file with no packages. A test
        // that needs a missing version file to fail sets another text first.
        if (page == pages.end()) {
            response.status = 404;
            return response.set_content(missingPage, "text/plain");
        }
        if (request.path.ends_with(".zip"))
            fetched.push_back(request.path);
        // Copied, because the provider below runs after this function has returned and the lock is
        // gone.
        const std::string body = page->second;
        const bool cut = body.starts_with("CUT");
        // For a body that starts with CUT, the announced length is one byte more than there is.
        // The first call sends the whole body; the second finds nothing left and returns false,
        // which breaks the transfer off. Other bodies are complete after the first call.
        response.set_content_provider(body.size() + cut, "text/plain", [=](auto offset, auto, httplib::DataSink& sink) {
            return offset < body.size() && sink.write(body.data(), body.size());
        });
    }
    /// An empty body withdraws the page.
    void serve(const std::string& path, const std::string& body)
    {
        const std::scoped_lock lock(pagesMutex);
        pages[path] = body;
        if (body.empty())
            pages.erase(path);
    }
    void list(const std::string& packages)
    {
        // The file's format is a base address, the number of packages, then a version and a name
        // for each: "2 3 p1.zip 5 p2.zip" lists p1 at version 3 and p2 at version 5.
        serve("/android/VersionFile.txt", packages.empty() ? "" : addresses.updateServerURL + " " + packages);
    }

    static void runUntil(const std::function<bool()>& done)
    {
        // The limit is in real time, since downloads take real time however fast the frames run.
        // Reaching it just returns, so callers check the outcome themselves.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < limit)
            frame();
    }
    /// True when the update scene goes on to the log-in, false when it raises its alert.
    static bool updates()
    {
        const auto loggingIn = [] { return session().GetState() == E_GameState::PlatformLogin; };
        runUntil([&] { return loggingIn() || session().alert() == E_AlertType::DownloadFailed; });
        return loggingIn();
    }
    static void retry()
    {
        // A failed ASSERT leaves only this function; a caller that must stop as well wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(session().alert(), E_AlertType::DownloadFailed);
        wait(1.5f);
        tap("FrameBtn_053_2");
        ASSERT_EQ(session().alert(), E_AlertType::None);
    }
    static std::string stored(const char* key) { return engine::userDefaults::get(key).asString("none"); }
    static std::string resource(const char* name) { return files::readText(name).value_or("none"); }

    std::unique_ptr<AssetsManager> bareUpdater()
    {
        // No game is launched in the tests that use this, so the writable path and the stored
        // defaults are pointed at the test's folder here. Packages unpack straight into home, not
        // into its download folder as in the game.
        files::setWritablePath(home.path());
        engine::userDefaults::reload();
        auto updater =
            std::make_unique<AssetsManager>("", addresses.updateServerURL + "android/VersionFile.txt", home.path());
        updater->setDelegate(this);
        return updater;
    }
    void setPackageCnt(int count) override { calls.push_back(fmt::format("{} packages", count)); }
    void onProgress(int percent) override
    {
        // How many steps lie between depends on how the data arrives, so only the end is noted.
        if (percent == 100)
            calls.emplace_back("100%");
    }
    void onSuccess() override
    {
        // Notes what a listener would find at the very moment of the report: whether a.txt can be
        // read yet, and which version is stored.
        calls.push_back(fmt::format("done, finding {}, version {}", resource("a.txt"), stored("current-version-code")));
    }
    void onError(AssetsManager::ErrorCode code) override { calls.push_back(fmt::format("error {}", int(code))); }

    std::mutex pagesMutex;
    std::string missingPage = "nothing 0";
    std::map<std::string, std::string> pages;
    std::vector<std::string> fetched;
    httplib::Server server;
    // Must stay the last member: its destructor joins the thread, which uses the members above.
    std::jthread serving;
};

} // namespace

TEST_F(Update, FetchesOnlyNewPackagesAndFindsThemAfterARestart)
{
    serve("/p1.zip", zipOf({{"p1/Table/a.txt", "first"}}));
    serve("/p2.zip", zipOf({{"p2/Table/a.txt", "second"}, {"p2/GUI/deep/b.txt", "b"}}));
    list("1 3 p1.zip");
    launch();
    ASSERT_TRUE(updates());

    // The stored version is 3, so p1 at 3 is not fetched again and p2 at 5 is. The second start
    // finds 5 stored and fetches nothing, yet still finds the files of both packages.
    list("2 3 p1.zip 5 p2.zip");
    for (int start = 0; start < 2; ++start) {
        launch();
        ASSERT_TRUE(updates());
        EXPECT_THAT(fetched, ElementsAre("/p1.zip", "/p2.zip"));
        EXPECT_EQ(stored("current-version-code"), "5");
        EXPECT_EQ(resource("a.txt"), "first") << "the package that is listed first wins";
        EXPECT_EQ(resource("deep/b.txt"), "b");
        EXPECT_THAT(files::list(home.path() + "download"), ElementsAre("p1", "p2"));
    }
}

TEST_F(Update, ReplacesATableThatIsAlreadyLoaded)
{
    constexpr int kSecondsPerEnergy = 74;
    launch();
    TABLES::TCommonValueType record = *TABLES::CommonValue::find(kSecondsPerEnergy);
    // Reads the record at the time of the call: first the old bytes, to find their place in the
    // table, then the bytes with the new value, to put there. The length stays the same, so the
    // rest of the table is untouched.
    const auto bytes = [&] { return std::string(reinterpret_cast<const char*>(&record), sizeof record); };
    std::string table = resource("CommonValue.dat");
    const std::size_t place = table.find(bytes());
    record.value = 7;
    serve("/p1.zip", zipOf({{"p1/Table/CommonValue.dat", table.replace(place, sizeof record, bytes())}}));
    list("1 1 p1.zip");

    ASSERT_TRUE(updates());
    // Checked without a restart: the table was loaded at launch, before the update brought the new
    // one.
    EXPECT_EQ(GetCommonValueValueByTableID(kSecondsPerEnergy), 7);
    launch();
    ASSERT_TRUE(updates());
    EXPECT_EQ(GetCommonValueValueByTableID(kSecondsPerEnergy), 7);
}

TEST_F(Update, FetchesALanguagePackageWhenThatLanguageIsChosen)
{
    serve("/img_ja_jp_5.zip", zipOf({{"img_ja_jp_5/a.txt", "ja"}}));
    serve("/img_en_us_4.zip", zipOf({{"img_en_us_4/a.txt", "en"}}));
    list("2 5 img_ja_jp_5.zip 4 img_en_us_4.zip");
    launch();
    ASSERT_TRUE(updates());
    EXPECT_THAT(fetched, ElementsAre("/img_en_us_4.zip"));
    // The package itself is at 4, but the stored number is 5, the highest in the list. Each
    // language has its own number, so Japanese is still "none" and its package is fetched once
    // that language is chosen.
    EXPECT_EQ(stored("en_us"), "5");
    EXPECT_EQ(stored("ja_jp"), "none");

    home.write("AccountInfo/LanguageType.json", R"({"IniDLLanguage":1,"LanguageType":9})");
    launch();
    ASSERT_TRUE(updates());
    EXPECT_THAT(fetched, ElementsAre("/img_en_us_4.zip", "/img_ja_jp_5.zip"));
    EXPECT_EQ(stored("ja_jp"), "5");
}

TEST_F(Update, AFailureChangesNothingAndCanBeTriedAgain)
{
    const std::string good = zipOf({{"p1/a.txt", "new"}, {"p1/b.txt", "sound bytes"}});
    std::string damaged = good;
    // Only the content changes, at the same length, so the checksum in the archive no longer fits.
    // The entry is the last one, so a.txt has been read without error before the damage shows.
    damaged[damaged.find("sound bytes")] = 'S';
    const struct {
        const char* what;
        std::string packages;
        std::string zip;
    } failures[] = {
        {"no version file", "", good},
        {"a version file that is cut short", "2 2 p1.zip", good},
        {"a package name that is a path", "1 2 ../p1.zip", good},
        {"no package", "1 2 p1.zip", ""},
        {"a cut download", "1 2 p1.zip", "CUT" + good},
        {"not a zip", "1 2 p1.zip", "<html>"},
        {"a wrong checksum in the last entry", "1 2 p1.zip", damaged},
        {"an entry that climbs out", "1 2 p1.zip", zipOf({{"p1/a.txt", "new"}, {"../x", "evil"}})},
        {"an absolute entry", "1 2 p1.zip", zipOf({{"p1/a.txt", "new"}, {"/x", "evil"}})},
    };

    // The default page would pass for a version file with no packages, and the first case would
    // not fail.
    missingPage = "<html><title>404 Not Found</title></html>";
    // This file lies in the parent of the download folder, which is where the entry "../x" would
    // lead.
    home.write("x", "precious");
    serve("/p1.zip", zipOf({{"p1/a.txt", "old"}}));
    list("1 1 p1.zip");
    launch();
    ASSERT_TRUE(updates());

    // One launch serves all the cases: after each failure the alert's button starts the next
    // attempt in the same run.
    launch();
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        list(failure.packages);
        serve("/p1.zip", failure.zip);
        ASSERT_FALSE(updates());
        EXPECT_EQ(textOfFile("download/p1/a.txt"), "old");
        EXPECT_EQ(textOfFile("x"), "precious");
        EXPECT_EQ(stored("current-version-code"), "1");
        // The download may still lie there until the run ends, but nothing else may.
        EXPECT_THAT(files::list(home.path() + "download"), IsSubsetOf({"p1", "p1-download.zip"}));
        ASSERT_NO_FATAL_FAILURE(retry());
    }
    serve("/p1.zip", good);
    ASSERT_TRUE(updates());
    EXPECT_EQ(resource("a.txt"), "new");
    EXPECT_THAT(files::list(home.path() + "download"), ElementsAre("p1")) << "the end of a run deletes its downloads";
}

TEST_F(Update, TakesAnAnsweredPageThatListsNothingForAVersionFileWithNothingNew)
{
    serve("/p1.zip", zipOf({{"p1/a.txt", "first"}}));
    list("1 1 p1.zip");
    launch();
    ASSERT_TRUE(updates());
    ASSERT_EQ(resource("a.txt"), "first");

    // Withdraws the version file, so the server answers 404 with its default text, "nothing 0".
    list("");
    launch();
    EXPECT_TRUE(updates()) << "an error status whose page reads as a version file of no package";
    EXPECT_EQ(session().alert(), E_AlertType::None);
    EXPECT_EQ(stored("current-version-code"), "1");
    EXPECT_EQ(resource("a.txt"), "none") << "a version file that lists no package puts none in front";
}

TEST_F(Update, GoesOnWhenTheFailedPackageHasBeenWithdrawn)
{
    list("1 2 p1.zip");
    launch();
    ASSERT_FALSE(updates());
    // The retry has to read the version file again; with the old list it would ask for the missing
    // package once more.
    list("0");
    retry();
    EXPECT_TRUE(updates());
}

TEST_F(Update, ReportsEachPackageAndHasTheNewFilesReadyForTheLastReport)
{
    serve("/p1.zip", zipOf({{"p1/a.txt", "first"}}));
    serve("/p2.zip", zipOf({{"p2/b.txt", "second"}}));
    list("2 1 p1.zip 2 p2.zip");
    const auto updater = bareUpdater();
    updater->update();
    // The second call comes while the first is at work and starts no second run: the package count
    // is reported just once.
    updater->update();
    runUntil([&] { return calls.back().starts_with("done, finding first"); });
    // The progress notes are dropped, so that only the order of the reports is compared.
    std::erase(calls, "100%");
    // After the first package, its file cannot be found yet. Both become readable together, before
    // the last report, while the version is stored only after it.
    EXPECT_THAT(calls,
                ElementsAre("2 packages", "done, finding none, version none", "done, finding first, version none"));
    EXPECT_EQ(stored("current-version-code"), "2") << "stored right after the last report";
    EXPECT_EQ(stored("en_us"), "2");
    EXPECT_THAT(files::list(home.path()), testing::Not(testing::Contains(testing::EndsWith(".zip"))));
}

TEST_F(Update, MakesOneFolderAtATime)
{
    // Succeeds when the folder exists afterwards, made now or earlier, and makes no missing
    // parents.
    const std::string root = home.path() + "made";
    EXPECT_FALSE(AssetsManager::createDirectory(root + "/inner")) << "its parent is missing";
    EXPECT_TRUE(AssetsManager::createDirectory(root));
    EXPECT_TRUE(AssetsManager::createDirectory(root)) << "already there";
    EXPECT_TRUE(AssetsManager::createDirectory(root + "/inner"));
    home.write("made/file", "");
    EXPECT_FALSE(AssetsManager::createDirectory(root + "/file")) << "a file is in the way";
}

TEST_F(Update, ReportsAFileThatCannotBeMadeAndNeverReadsALocalAddress)
{
    const auto updater = bareUpdater();
    const auto errorOfARun = [&] {
        updater->update();
        runUntil([&] { return calls.back().starts_with("error"); });
        return calls.back();
    };
    home.write("shelf/p1.zip", zipOf({{"p1/a.txt", "local"}}));
    // The package's address is the file's first word with the name added, here a path to a valid
    // archive on disk. If it were followed, the package would install and the run would not end in
    // an error.
    serve("/android/VersionFile.txt", "file://" + home.path() + "shelf/ 1 1 p1.zip");
    EXPECT_EQ(errorOfARun(), "error 1");
    updater->setStoragePath(home.path() + "no/such/folder");
    EXPECT_EQ(errorOfARun(), "error 0");
}

TEST_F(Update, ADestroyedUpdaterSaysAndInstallsNothingMore)
{
    serve("/p1.zip", zipOf({{"p1/a.txt", "first"}}));
    list("1 1 p1.zip");
    // The updater is a temporary, destroyed at the end of this statement, with its package still
    // to come. The count was reported before that; the second of frames then gives any late report
    // the chance to show up.
    bareUpdater()->update();
    wait(1);
    EXPECT_THAT(calls, ElementsAre("1 packages"));
    EXPECT_EQ(textOfFile("p1/a.txt"), "no file");
}

// The updater alone, in the child, so that most kills fall while it unpacks; the game's own start finishes its work.
TEST_F(Update, AKilledUpdateIsFinishedByTheNextStart)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "the thread sanitizer cannot follow a process with threads into a fork";
#endif
    constexpr int kFiles = 40;
    const auto package = [](const std::string& what) {
        std::vector<std::pair<std::string, std::string>> entries;
        // Old and new files have the same names and lengths, the number padded to 4096 digits, and
        // differ in their first word. Comparing the whole text also finds a file that is only half
        // written.
        for (int number = 0; number < kFiles; ++number)
            entries.emplace_back(fmt::format("p1/Table/f{}.txt", number), fmt::format("{} {:04096}", what, number));
        return zipOf(entries);
    };
    const auto hasEveryNewFile = [&] {
        for (int number = 0; number < kFiles; ++number)
            if (textOfFile(fmt::format("download/p1/Table/f{}.txt", number)) != fmt::format("new {:04096}", number))
                return false;
        return true;
    };
    serve("/p1.zip", package("old"));
    list("1 3 p1.zip");
    launch();
    ASSERT_TRUE(updates());
    // Ended before the copy, so that the snapshot shows a finished state at version 3, which every
    // round starts from.
    game.reset();
    const TempFolder before;
    std::filesystem::copy(home.path(), before.path(), std::filesystem::copy_options::recursive);
    const auto restore = [&] {
        files::remove(home.path());
        std::filesystem::copy(before.path(), home.path(), std::filesystem::copy_options::recursive);
    };

    serve("/p1.zip", package("new"));
    list("1 5 p1.zip");
    const auto updateAlone = [&] {
        // Reads the paths and defaults anew each time, because restore() has replaced the files
        // beneath them.
        files::setWritablePath(home.path());
        engine::userDefaults::reload();
        AssetsManager updater("", addresses.updateServerURL + "android/VersionFile.txt", home.path() + "download");
        updater.setDelegate(this);
        updater.setDefaultVersion("0");
        // Cleared, so that the "done" of an earlier run cannot end this one's wait.
        calls.clear();
        updater.update();
        runUntil([&] { return !calls.empty() && calls.back().starts_with("done"); });
    };
    // Times one undisturbed update. Half as much again is handed to the rounds, so that kills can
    // also fall after the work is done.
    const auto start = std::chrono::steady_clock::now();
    updateAlone();
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(hasEveryNewFile());
    restore();

    KillRounds::run(
        whole * 3 / 2, [&](int) { updateAlone(); },
        [&](const std::vector<int>&) {
            // The update ran in another process, so the defaults in memory here are out of date
            // and are read from disk.
            files::setWritablePath(home.path());
            engine::userDefaults::reload();
            const std::string version = stored("current-version-code");
            EXPECT_TRUE(version == "3" || version == "5") << version;
            // Version 3 may go with any mix of old and new files, since the next start fetches the
            // package again. Version 5 may not: a start that finds it fetches nothing, and a
            // missing file would stay missing.
            if (version == "5") {
                EXPECT_TRUE(hasEveryNewFile()) << "the version is new before all of its files are";
            }
            launch();
            ASSERT_TRUE(updates());
            EXPECT_EQ(stored("current-version-code"), "5");
            EXPECT_TRUE(hasEveryNewFile());
            EXPECT_EQ(resource("f7.txt").substr(0, 3), "new");
            // The game must be gone before restore() deletes the folder that it works in, and
            // before the next round begins.
            game.reset();
            restore();
        });
}
