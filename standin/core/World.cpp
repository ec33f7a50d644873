/*
 * Owns the running servers and moves them forward in turns. A turn follows the clock, handles the
 * frames that have arrived, saves if anything changed, and only then releases and sends the
 * answers. With the controls on, time is stepped: the clock moves through step() or the "clock"
 * control, and it is saved with the rest. Otherwise the network's ticking calls takeTurn(). The
 * constructor goes through clock, listeners, computer players and start hooks in that order, and
 * ends with a save.
 */
#include "standin/core/World.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "standin/areas/NewDay.h"
#include "standin/core/Area.h"
#include "standin/core/Exchange.h"
#include "standin/people/People.h"

#include <ctime>
#include <utility>

namespace standin {
namespace {

constexpr GlobalTime kWednesdayNoon = GlobalTime::of(25, 6, 11, 12);

World* running = nullptr;

Saved<Ports> lastPorts("world.ports");
Saved<i64> steppedClockMs("world.clock");
// Counts the starts across restarts and so varies the seed: with seed 5, a count of 0 gives 5 and
// a count of 1 gives 7924.
Saved<u32> startCount("world.starts");

i64 parseSpan(const std::string& text)
{
    const std::map<std::string, int> units{
        {"s", 1}, {"m", kSecondsPerMinute}, {"h", kSecondsPerHour}, {"d", kSecondsPerDay}};
    char* unit = nullptr;
    // The caller has seen a leading '+', which strtol() accepts, so "+2h" gives 2 and "h", that is
    // 7200. Without digits `unit` stays at the start of the text and is no known unit, so "+h"
    // fails; so does "+10", whose unit is empty. The limit on the count keeps the product well
    // within 64 bits.
    const i64 count = std::strtol(text.c_str(), &unit, 10);
    if (!units.contains(unit) || count > INT32_MAX)
        Command::fail("\"{}\" is not a span such as +90s, +10m, +2h or +1d", text);
    return count * units.at(unit);
}

i64 parseMoment(const std::string& text, i64 now)
{
    if (text.starts_with('+'))
        return now + parseSpan(text);
    for (const std::string_view format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%H:%M:%S", "%H:%M"}) {
        std::tm fields{};
        const char* end = strptime(text.c_str(), format.data(), &fields);
        // A format counts only if it uses up the whole text. That is how "12:30" gets past
        // "%H:%M:%S" to "%H:%M", and how trailing words are refused.
        if (!end || *end != '\0')
            continue;
        if (format.starts_with("%Y"))
            return timegm(&fields);
        const i64 timeOfDay = fields.tm_hour * kSecondsPerHour + fields.tm_min * kSecondsPerMinute + fields.tm_sec;
        // A bare time means its next occurrence, never one in the past. At 23:00, "01:00" gives
        // (3600 - 82800 + 86400) % 86400 = 7200, two hours on. The present time gives 0, and the
        // clock stays.
        return now + (timeOfDay - now % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    }
    Command::fail("\"{}\" is not a time", text);
}

void setClock(Command& command)
{
    if (!command.atEnd())
        engine::clock::set(1000 * parseMoment(command.rest(), engine::clock::seconds()));
    const GlobalTime now = GetLocalGameTime();
    command.answer = fmt::format("20{:02}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                                 now.minute, now.second);
}

const Area area =
    Area().control("clock", "[+90s|+10m|+2h|+1d|HH:MM[:SS]|YYYY-MM-DD HH:MM[:SS]]: moves the clock", setClock);

} // namespace

World& World::current()
{
    return *running;
}

World::World(const Settings& settings) : settings_(settings), store_(settings.database)
{
    // Set before anything else, because code that runs further down in this constructor may ask
    // for current().
    running = this;
    if (!settings.frameLog.empty()) {
        frameLog_.open(settings.frameLog, std::ios::app);
        if (!frameLog_)
            throw std::runtime_error("cannot write " + settings.frameLog);
    }
    // A restart must not deal the same luck again.
    engine::random().seed(settings.seed + 7919 * (*startCount)++);
    startClock();
    listen();
    createComputerPlayers();
    for (const auto hook : registry().start)
        hook();
    followClock();
    save();
}

void World::startClock()
{
    // A saved clock of 0 stands for none yet, and then time begins at the fixed noon.
    if (isStepped())
        engine::clock::set(*steppedClockMs != 0 ? *steppedClockMs : 1000 * ConvertGlobalTimeToTimeT(kWednesdayNoon));
    else
        SetServerTimeZone(VhGetTimeZone());
}

void World::listen()
{
    ports_ = *lastPorts;
    network_.emplace(ports_);
    // Comes after the network, because Web copies the ports, the login port among them, into its
    // request handler.
    web_.emplace(ports_);
    if (isStepped()) {
        ports_.control = network_->serveControls(ports_.control);
    } else {
        ports_.control = 0;
        network_->startTicking([this] { takeTurn(); });
    }
    *lastPorts = ports_;
}

i64 World::step(i64 milliseconds)
{
    if (milliseconds < 0 || milliseconds > INT32_MAX)
        Command::fail("{} ms is not a step", milliseconds);
    engine::clock::advance(milliseconds);
    takeTurn();
    // exchange() empties the complaint, so one fault fails a single step and not the ones after
    // it.
    if (!complaint_.empty())
        Command::fail("{}", std::exchange(complaint_, {}));
    return engine::clock::milliseconds();
}

void World::takeTurn()
{
    followClock();
    const auto links = network_->receive();
    for (const auto& link : links)
        handleFrames(link);
    // Whatever a client is told has been saved first.
    if (hasChanged_)
        save();
    for (const auto& link : links)
        releaseDueFrames(*link);
    network_->send();
}

void World::followClock()
{
    const i64 second = engine::clock::seconds();
    // Several turns within one second do this work once. A jump does it once too: after a step of
    // an hour the hooks run a single time, not 3600 times.
    if (std::exchange(lastSecond_, second) == second)
        return;
    for (Account* account : allAccounts())
        catchUpWithDay(*account);
    for (const auto hook : registry().second)
        hook();
    markChanged();
}

void World::save()
{
    // The clock is stored before the commit, so that it is saved together with the state that
    // belongs to it.
    if (isStepped())
        *steppedClockMs = engine::clock::milliseconds();
    store_.commit();
    hasChanged_ = false;
}

void World::withoutEffect(const std::function<void()>& action)
{
    // Saving first makes this moment the point that rollBack() returns to; otherwise earlier
    // changes of the same turn would be lost as well.
    save();
    action();
    store_.rollBack();
}

void World::logFrame(const Link& link, char direction, FrameBytes frame)
{
    if (!frameLog_.is_open())
        return;
    // Indexed by the link's door, so the order must follow that enumeration. A line reads like
    // "1000 7 game >0A1F".
    constexpr std::string_view kDoors[] = {"login", "game", "chat"};
    // A line at a time, so that whoever reads the file meanwhile finds whole lines.
    frameLog_ << fmt::format("{} {} {} {}{:02X}\n", engine::clock::milliseconds(), link.accountId,
                             kDoors[static_cast<int>(link.door)], direction, fmt::join(frame, ""))
              << std::flush;
}

void World::complain(const std::string& fault)
{
    engine::log("stand-in: error: {}", fault);
    // Only the first complaint is kept for the next step; later ones appear in the log alone.
    if (complaint_.empty())
        complaint_ = fault;
}

} // namespace standin
