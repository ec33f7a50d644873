// Owns one player's whole model, and counts its changes so that screens know when to refresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class Hero;
class MailInfoMgr;
class Player;

enum class PlayerDataKind : int { Player = 1, Hero = 2, Bag = 3, CounterFlag = 4 };

struct DataVersions {
    uint64_t player = 0;
    uint64_t hero = 0;
    uint64_t bag = 0;
    uint64_t counterFlag = 0;

    bool operator==(const DataVersions&) const = default;
};

// News that one reply brings and a later one announces.
struct PendingNotices {
    bool gnomeShopOpened = false;
    bool blackShopOpened = false;
    bool soulStoneShopOpened = false;
    bool friendBattleOpened = false;
    bool friendBattleRequested = false;
};

class PlayerInfoMgr {
public:
    using HeroList = std::vector<std::unique_ptr<Hero>>;
    // Runs inside the change, and must not change the model again.
    using DataChangeCallback = std::function<void(PlayerDataKind kind, uint64_t version)>;

    PlayerInfoMgr();
    ~PlayerInfoMgr();
    PlayerInfoMgr(const PlayerInfoMgr&) = delete;
    PlayerInfoMgr& operator=(const PlayerInfoMgr&) = delete;

    // The model that is being played, for code that stands below the session; null while there is none.
    static PlayerInfoMgr* current();
    void makeCurrent();

    // Versions, notices, bag changes and mail survive this.
    void Clear();
    void gameUpdatePerSecond(float elapsed = 1.0f);

    Player& player() { return *m_player; }
    const Player& player() const { return *m_player; }
    MailInfoMgr& mail() { return *m_mail; }
    PendingNotices& pendingNotices() { return m_notices; }
    bool isNewPlayer() const { return m_newPlayer; } // has no character yet
    void setNewPlayer(bool isNew) { m_newPlayer = isNew; }

    const DataVersions& dataVersions() const { return m_versions; }
    void setDataChangeCallback(DataChangeCallback callback) { m_onDataChange = std::move(callback); }
    void IncPlayerDataVer() { raise(PlayerDataKind::Player, m_versions.player); }
    void IncHeroDataVer() { raise(PlayerDataKind::Hero, m_versions.hero); }
    void IncBagDataVer() { raise(PlayerDataKind::Bag, m_versions.bag); }
    void IncCounterFlagDataVer() { raise(PlayerDataKind::CounterFlag, m_versions.counterFlag); }
    // The new count of every item that changed since the bag view last emptied this.
    std::unordered_map<int, int16_t>& bagChanges() { return m_bagChanges; }

    const HeroList& heroes() const { return m_heroes; }
    Hero* GetHero(uint32_t heroId) const;
    Hero* GetHeroByIndex(int index) const;
    int GetHeroIndexByHeroID(uint32_t heroId) const; // -1 when not owned
    int GetAllHeroSize() const { return static_cast<int>(m_heroes.size()); }
    std::unique_ptr<Hero> CreateHeroByHeroID(int heroId);
    // Refuses, and destroys, a second hero of one id.
    bool AddHero(std::unique_ptr<Hero> hero);
    void removeHero(uint32_t heroId); // only a server takes a hero away
    bool SummonHero(uint32_t heroId);
    void AddTestHero();

    // Borrowed and enemy heroes, kept alive for a screen or a battle. Adding gives the hero back, or null for null;
    // destroying one empties its seats.
    const HeroList& temporaryHeroes() const { return m_temporaryHeroes; }
    Hero* AddTemporaryHero(std::unique_ptr<Hero> hero);
    bool DelTemporaryHero(const Hero* hero);
    void ClearTemporaryHero();

    void RestoreAllHeroStatus();
    void InitEnrollHeroStatus();
    void farWarReset(bool notify);
    void ClearRtPassive2();
    void ClearBattlefieldBuff();
    void ClearIncPercentHP();
    int GetAllHeroBattlePt() const;
    int GetTop7HeroBattlePT() const;
    // Strongest first; of equals, the one obtained first.
    std::vector<Hero*> strongestHeroes(size_t count) const;

private:
    void raise(PlayerDataKind kind, uint64_t& version);
    void forEveryHero(void (Hero::*action)());

    DataVersions m_versions;
    PendingNotices m_notices;
    DataChangeCallback m_onDataChange;
    std::unordered_map<int, int16_t> m_bagChanges;
    std::unique_ptr<Player> m_player;
    std::unique_ptr<MailInfoMgr> m_mail;
    bool m_newPlayer = false;
    HeroList m_heroes;
    HeroList m_temporaryHeroes;
};
