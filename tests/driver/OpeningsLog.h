// The openings log that the driver writes with VORNHALE_OPENINGS set, read back line by line.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace drive {

/// One opening, with the step it goes with: the step whose lift it followed, or the one in which it began when it
/// opened by itself.
struct LoggedOpening {
    std::string screen;
    bool first = false;
    double milliseconds = 0;       // its slowest frame by the wall
    double threadMilliseconds = 0; // and on the main thread
    std::string step;              // "FILE:LINE WORDS", or "" before the first step
    bool byItself = false;
    std::string unsettled;  // what was still under way when the patience ran out or the game closed, or ""
    std::string cutShortBy; // what began next and ended its frames, "a lift" or the screens, or ""
};

/// The log holds the steps played ("step FILE:LINE WORDS"), each lift of a finger or key ("lift"), the beginning of
/// each opening with no lift before it ("began SCREEN") and the openings ("SCREEN first|again WALL THREAD", then
/// "by-itself" for one that began by itself, then "unsettled: WHAT" or "cut short by WHAT" for one that did not
/// settle). Two openings of one screen that began by themselves end in the order they began. `shortened` is applied
/// to each step's file.
std::vector<LoggedOpening> readOpeningsLog(std::istream& log,
                                           const std::function<std::string(std::string)>& shortened = {});

} // namespace drive
