// The states of a session, the stages of the game's flow and the alerts that can interrupt both.
#pragma once

enum class E_GameState {
    None = 0,
    ResourceUpdate = 1,
    PlatformLogin = 2,
    PlatformLoginFailed = 3,
    FetchServerConfig = 8,
    ServerConfigUnavailable = 9,
    Connecting = 10,
    ConnectionGivenUp = 11,
    GameServerEntered = 12,
    WaitPriorityReply = 13,
    Synchronised = 14,
    Ready = 15,
    WaitReply = 16,
    ReplyReceived = 17,
    OpeningStory = 18,
    InPlay = 19,
    CharacterChoice = 20,
    DeveloperLogin = 22,
    BattleScene = 23,
    AccountBinding = 34,
    AccountSwitching = 35,
};

namespace GameConst {

enum class GameStage {
    None = 0,
    Logo = 1,
    Agreement = 2,
    DeveloperLogin = 3,
    Update = 4,
    OpeningStory = 5,
    CharacterChoice = 6,
    OpeningBattle = 7,
    TownFlyOver = 8,
    HomeTown = 9,
    ArenaBattle = 10,
    CrusadeBattle = 11,
    CampaignBattle = 12,
    RaidBattle = 13,
};

} // namespace GameConst

enum class E_AlertType {
    None = 0,
    PlatformLoginFailed = 1,
    ServerConfigUnavailable = 4,
    ConnectionLost = 5,
    LoginRefused = 12,
    LoginAgain = 13,
    Maintenance = 14,
    UpdateRequired = 15,
    UpdateOffered = 16,
    LoginBarred = 19,
    DownloadFailed = 33,
};

/// How far a connection has come on its two hops.
enum class EServerCnntState {
    None = 0,
    AskingLoginServer = 1,
    AtServer = 2,
};

enum class EConnectErrCode {
    GameLost = 0,
    GameRefused = 1,
    ChatLost = 2,
};
