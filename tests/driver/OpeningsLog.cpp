/*
 * Reads the log in one pass and gives each opening the step it belongs to. Along the way it
 * carries the latest step, the step of the latest lift and, for each screen, a queue of steps in
 * which openings began. Since these are filled as the lines come, the log must be in the order
 * things happened.
 */
#include "tests/driver/OpeningsLog.h"

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>
#include <string_view>

namespace drive {
namespace {

constexpr std::string_view kStepMark = "step ";
constexpr std::string_view kBeganMark = "began ";
constexpr std::string_view kLift = "lift";
constexpr std::string_view kByItself = "by-itself";
constexpr std::string_view kUnsettled = "unsettled: ";
constexpr std::string_view kCutShort = "cut short by ";

} // namespace

std::vector<LoggedOpening> readOpeningsLog(std::istream& log, const std::function<std::string(std::string)>& shortened)
{
    std::vector<LoggedOpening> openings;
    std::string step, stepOfLift;
    std::map<std::string, std::deque<std::string>, std::less<>> stepsOfBeginnings; // by screen, oldest first
    for (std::string line; std::getline(log, line);) {
        if (line.starts_with(kStepMark)) {
            step = line.substr(kStepMark.size());
            if (shortened)
                step = shortened(step);
            continue;
        }
        if (line.starts_with(kBeganMark)) {
            stepsOfBeginnings[line.substr(kBeganMark.size())].push_back(step);
            continue;
        }
        // The step is kept apart here, so an opening logged after the next step has started still
        // goes to the step that lifted.
        if (line == kLift) {
            stepOfLift = step;
            continue;
        }
        std::istringstream fields(line);
        LoggedOpening opening;
        std::string when;
        // A line without these four fields, such as one broken off in the middle, is skipped.
        if (!(fields >> opening.screen >> when >> opening.milliseconds >> opening.threadMilliseconds) ||
            (when != "first" && when != "again"))
            continue;
        opening.first = when == "first";
        std::string how;
        // Stays empty when the line ends after the two times.
        std::getline(fields >> std::ws, how);
        opening.byItself = how.starts_with(kByItself);
        // Takes the blank after the mark too, so "by-itself cut short by a lift" leaves "cut short
        // by a lift" for the tests below.
        if (opening.byItself)
            how.erase(0, std::min(how.size(), kByItself.size() + 1));
        if (how.starts_with(kUnsettled))
            opening.unsettled = how.substr(kUnsettled.size());
        else if (how.starts_with(kCutShort))
            opening.cutShortBy = how.substr(kCutShort.size());
        opening.step = stepOfLift;
        if (opening.byItself) {
            // The current step serves when no beginning is waiting for this screen.
            opening.step = step;
            if (const auto began = stepsOfBeginnings.find(opening.screen);
                began != stepsOfBeginnings.end() && !began->second.empty()) {
                opening.step = began->second.front();
                // Each beginning is used up once. If a screen began in steps A and B, its first
                // opening gets A and its second B.
                began->second.pop_front();
            }
        }
        openings.push_back(std::move(opening));
    }
    return openings;
}

} // namespace drive
