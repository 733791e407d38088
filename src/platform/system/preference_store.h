#pragma once

#include "platform/system/files.h"
#include "platform/system/json_record.h"

namespace velmo {

/// The user's settings. Every change is written out at once, so there is nothing to flush.
class PreferenceStore {
public:
    /// Keeps the values in memory only.
    PreferenceStore() = default;
    /// A damaged file is set aside with a warning, and the defaults hold.
    explicit PreferenceStore(Path file);

    int GetInt(std::string_view key, int fallback = 0) const { return values_.Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const
    {
        return values_.Get(key, std::move(fallback));
    }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    /// False while the last change could not be written.
    bool IsSaved() const { return saved_; }

private:
    void Set(const std::string& key, JsonRecord::Value value);

    Path file_;
    JsonRecord values_;
    bool saved_ = true;
};

/// The current world's.
PreferenceStore& Preferences();

} // namespace velmo
