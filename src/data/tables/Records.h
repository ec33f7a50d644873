// The record types of all tables.
#pragma once

#include "data/tables/BattleRecords.h"
#include "data/tables/GuildRecords.h"
#include "data/tables/HeroRecords.h"
#include "data/tables/ItemRecords.h"
#include "data/tables/PlayerRecords.h"
#include "data/tables/ShopRecords.h"
#include "data/tables/SkillRecords.h"
#include "data/tables/StoryRecords.h"
#include "data/tables/TextRecords.h"
