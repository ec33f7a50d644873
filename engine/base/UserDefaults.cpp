/*
 * Keeps the defaults in memory behind one mutex and loads them on first use. Every access goes
 * through values() with the lock already held.
 */
#include "engine/base/UserDefaults.h"

#include "engine/base/Files.h"

#include <mutex>

namespace engine::userDefaults {
namespace {

std::mutex mutex;
std::string loadedFrom;
Dictionary loaded;

/// Follows the writable folder when that changes.
Dictionary& values()
{
    // The path is compared on each call; when it differs, the new file replaces the dictionary in
    // memory, along with changes not yet flushed.
    if (std::string path = files::writablePath() + "Defaults.plist"; path != loadedFrom) {
        loaded = readDictionary(path);
        loadedFrom = std::move(path);
    }
    return loaded;
}

} // namespace

Value get(std::string_view key)
{
    const std::scoped_lock lock(mutex);
    return valueAt(values(), key);
}

void set(std::string_view key, Value value)
{
    const std::scoped_lock lock(mutex);
    values()[std::string(key)] = std::move(value);
}

void erase(std::string_view key)
{
    const std::scoped_lock lock(mutex);
    values().erase(std::string(key));
}

bool flush()
{
    const std::scoped_lock lock(mutex);
    // Comes before loadedFrom is used, since this call may update it.
    const Dictionary& current = values();
    return writeDictionary(loadedFrom, current);
}

void reload()
{
    const std::scoped_lock lock(mutex);
    // No real path is empty, so the next values() sees a difference and reads the file.
    loadedFrom.clear();
}

} // namespace engine::userDefaults
