// A monster built from the NPC table.
#pragma once

#include "data/hero/Actor.h"

#include <memory>

namespace TABLES {
struct TNPCType;
}

enum class ENpcKind : int32_t { Normal = 0, Boss = 1 };

class Npc final : public Actor {
public:
    Npc() { m_type = GameConst::EActor::Npc; }

    // At full HP; null when the id has no record.
    static std::unique_ptr<Npc> CreateNpc(int id, ENpcKind kind);
    // Becomes another NPC, keeping its kind and current HP. An id without a record changes nothing.
    void Transform(int id);
    // Resets only the kind: the stored values stay.
    void Clear() override;

    ENpcKind GetNpcKind() const { return m_kind; }
    void SetNpcKind(ENpcKind kind) { m_kind = kind; }
    const TABLES::TNPCType* record() const;

    uint8_t getMinorResist() const override;
    uint8_t getMinorResistLv() const override;
    uint8_t getMinorResist2() const override;
    uint8_t getMinorResist2Lv() const override;

private:
    void load(const TABLES::TNPCType& npc);

    ENpcKind m_kind = ENpcKind::Normal;
};
