// Builds each layout's widgets once and hands out copies, each with its own animations from the file.
#pragma once

#include "engine/layout/LayoutRoot.h"
#include "ui/core/Singleton.h"

#include <map>

class LayoutCache : public Singleton<LayoutCache> {
public:
    /// A new copy; null when the file yields no layout.
    engine::LayoutRoot* getLayoutByName(std::string_view path);
    void addLayoutWithFile(std::string_view path);

    /// Drops the layout, and its sheets when no other cached layout lists any of them. False when it was not cached.
    bool purgebyName(std::string_view path);
    /// Whether no other cached layout lists a sheet of this one.
    bool analysisPlistAlone(std::string_view path) const;
    void removePlistbyName(std::string_view path);
    /// These two leave the sheets alone.
    void removeLayoutFromFile(std::string_view path);
    void purge() { masters_.clear(); }

private:
    engine::LayoutRoot* master(std::string_view path) const;

    std::map<std::string, engine::Handle<engine::LayoutRoot>, std::less<>> masters_;
};
