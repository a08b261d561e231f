/*
 * Passes integers between static fields and the settings, checking the range on the way in but not
 * on the way out.
 */
#include "core/stored_values.h"

#include "engine/base/log.h"
#include "engine/storage/settings.h"

namespace tennis::stored {

std::string key(std::string_view name, int index) {
    // "World_Tour_Lock" and 3 give "World_Tour_Lock3".
    return fmt::format("{}{}", name, index);
}

int read(std::string_view key, int fallback, Range range) {
    const int value = settings::getInt(key, fallback);
    if (range.contains(value)) return value;
    logWarning("The stored value {} of \"{}\" is out of range; using {}", value, key, fallback);
    return fallback;
}

void readArray(std::string_view name, std::span<int> field, std::span<const int> fallbacks, Range range) {
    for (int i = 0; i < std::ssize(field); ++i) {
        // The field sets the length, so the fallbacks must be at least as long. They may be the
        // field itself, since each element is read before it is replaced.
        field[i] = read(key(name, i), fallbacks[i], range);
    }
}

void save(std::string_view key, int& field, int value) {
    field = value;
    settings::setInt(key, value);
}

void saveArray(std::string_view name, std::span<int> field, std::span<const int> values) {
    for (int i = 0; i < std::ssize(field); ++i) {
        save(key(name, i), field[i], values[i]);
    }
}

}  // namespace tennis::stored
