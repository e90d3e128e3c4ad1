/*
 * Turns the two cached tables into text and back, and keeps that text in the key-value store. The
 * templates Parse, Set and ToString serve both value types; the public functions choose the type
 * and the key. An add loads the whole table, changes one entry and writes everything back, so no
 * table is held between calls. Ids are checked before an add because ToString joins them
 * unchecked.
 */
#include "achievements/ProgressCache.h"

#include "engine/store/KeyValueStore.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// The whole text as a number, or none: no blanks, no trailing characters, no locale.
std::optional<double> ReadNumber(std::string_view text, double*) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so 12x is caught by the end check; it
    // also accepts inf and nan, which the last check refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The unnamed pointer only selects the overload by type. A number beyond 64 bits sets the error
// and gives none.
std::optional<int64_t> ReadNumber(std::string_view text, int64_t*) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string WriteNumber(double value) {
    // The shortest text of a double needs at most 24 characters, so to_chars cannot run out of
    // room.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string WriteNumber(int64_t value) {
    return std::to_string(value);
}

template <class V>
void Set(std::vector<std::pair<std::string, V>>& table, const std::string& id, V value) {
    for (auto& entry : table)
        if (entry.first == id) {
            entry.second = value;
            return;
        }
    table.emplace_back(id, value);
}

// From a&1;&5;b;c&2&3;a&4 only a remains, with the value 4: the other pieces have an empty id, no
// value separator or two of them.
template <class V>
std::vector<std::pair<std::string, V>> Parse(const std::string& data) {
    std::vector<std::pair<std::string, V>> table;
    std::string_view rest = data;
    while (!rest.empty()) {
        const size_t end = rest.find(ProgressCache::ELEMENT_SEPARATOR);
        const std::string_view piece = rest.substr(0, end);
        // A last piece without a closing separator is still read; the empty rest then ends the
        // loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const size_t at = piece.find(ProgressCache::VALUE_SEPARATOR);
        if (at == std::string_view::npos || at == 0) continue;
        const std::string_view text = piece.substr(at + 1);
        if (text.find(ProgressCache::VALUE_SEPARATOR) != std::string_view::npos) continue;
        if (const auto value = ReadNumber(text, static_cast<V*>(nullptr)))
            Set(table, std::string(piece.substr(0, at)), *value);
    }
    return table;
}

template <class V>
std::string ToString(const std::vector<std::pair<std::string, V>>& table) {
    std::string out;
    for (const auto& [id, value] : table) {
        out += id;
        out += ProgressCache::VALUE_SEPARATOR;
        out += WriteNumber(value);
        out += ProgressCache::ELEMENT_SEPARATOR;
    }
    return out;
}

std::string Stored(const char* key) {
    engine::KeyValueStore& store = engine::Store();
    return store.HasKey(key) ? store.GetString(key) : std::string();
}

void Clear(const char* key) {
    engine::KeyValueStore& store = engine::Store();
    if (store.HasKey(key)) store.DeleteKey(key);
}

} // namespace

bool ProgressCache::IsValidId(const std::string& id) {
    return !id.empty() && id.find(ELEMENT_SEPARATOR) == std::string::npos &&
           id.find(VALUE_SEPARATOR) == std::string::npos;
}

ProgressCache::Achievements ProgressCache::ParseAchievements(const std::string& data) {
    return Parse<double>(data);
}

std::string ProgressCache::AchievementsToString(const Achievements& table) {
    return ToString(table);
}

ProgressCache::Leaderboards ProgressCache::ParseLeaderboards(const std::string& data) {
    return Parse<int64_t>(data);
}

std::string ProgressCache::LeaderboardsToString(const Leaderboards& table) {
    return ToString(table);
}

ProgressCache::Achievements ProgressCache::LoadAchievements() {
    return ParseAchievements(Stored(ACHIEVEMENTS_CACHE));
}

ProgressCache::Leaderboards ProgressCache::LoadLeaderboards() {
    return ParseLeaderboards(Stored(LEADERBOARDS_CACHE));
}

bool ProgressCache::AddAchievement(const std::string& id, double value) {
    // Infinity or NaN would be written as text that ReadNumber refuses, so the entry would vanish
    // at the next load.
    if (!IsValidId(id) || !std::isfinite(value)) return false;
    Achievements table = LoadAchievements();
    Set(table, id, value);
    // Pieces skipped while loading are not in the table, so this write also removes them from the
    // store.
    engine::Store().SetString(ACHIEVEMENTS_CACHE, AchievementsToString(table));
    return true;
}

bool ProgressCache::AddLeaderboards(const std::string& id, int64_t value) {
    if (!IsValidId(id)) return false;
    Leaderboards table = LoadLeaderboards();
    Set(table, id, value);
    engine::Store().SetString(LEADERBOARDS_CACHE, LeaderboardsToString(table));
    return true;
}

void ProgressCache::ClearAchievementsCache() {
    Clear(ACHIEVEMENTS_CACHE);
}

void ProgressCache::ClearLeaderboardsCache() {
    Clear(LEADERBOARDS_CACHE);
}
