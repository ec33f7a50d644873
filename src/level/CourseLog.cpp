/*
 * Looks a milestone up in a table of game flags and sends its number to the server as long as the
 * player's flag is still unset.
 */
#include "level/CourseLog.h"

#include "data/player/Player.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"

namespace {

// A milestone without a row here is not reported, so a new one needs its row too.
constexpr std::pair<Course, int> kFlags[] = {
    {Course::ThirdBattleBegun, 810}, {Course::ThirdBattleWave1, 813}, {Course::ThirdBattleWave2, 814},
    {Course::ThirdBattleLeft, 815},  {Course::FourthBattleLeft, 816}, {Course::FifthBattleLeft, 817},
    {Course::OpeningBegun, 826},     {Course::OpeningSkill1, 827},    {Course::OpeningSkill2, 828},
    {Course::OpeningSkill3, 829},    {Course::OpeningSkipped, 830},
};

} // namespace

void logCourseOnce(Course course)
{
    for (const auto& [flagged, flag] : kFlags)
        if (flagged == course && !GameObjs::player().GetGameFlag(flag))
            BATCH_COMMAND(RequestLogCourse, static_cast<u16>(course));
}
