// Plays a journey: it keeps the stand-in and the clients, and hands each line to whichever it is for.
#pragma once

#include "tests/driver/ClientProcess.h"
#include "tests/support/TempFolder.h"

#include <iosfwd>

namespace drive {

class Journey {
public:
    /// A verb that concerns the processes and not what is on the screen.
    struct Verb {
        std::string_view name, arguments, meaning;
        void (Journey::*run)(Step&);
    };

    /// Without addresses in `defaults` it starts the stand-in program.
    Journey(std::string name, ClientSetup defaults, std::string standInProgram);

    static std::span<const Verb> verbs();

    /// A failure names the file and the line.
    void play(std::istream& lines, const std::string& file);
    void finish();

private:
    struct Player {
        ClientSetup setup;
        std::optional<ClientProcess> game; // started by the first step that needs it
    };

    void run(Step step);
    void startStandIn();
    Player& player();
    ClientProcess& game();

    void chooseClient(Step& step);
    void setSize(Step& step);
    void setLanguage(Step& step);
    void openPreview(Step& step);
    void copyContent(Step& step);
    void writeFile(Step& step);
    void limitHome(Step& step);
    void restart(Step& step);
    void kill(Step& step);
    void relogin(Step& step);
    void tellServer(Step& step);
    void killServer(Step& step);
    void include(Step& step);
    void repeat(Step& step);
    void playAtRandom(Step& step);

    std::string name_;
    std::string standInProgram_;
    std::string folder_; // of the file being played
    ClientSetup defaults_;
    TempFolder scratch_;
    std::optional<StandInProcess> standIn_;
    std::map<int, Player> players_;
    int current_ = 1;
};

} // namespace drive
