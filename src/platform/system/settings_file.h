#pragma once

#include "platform/system/files.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

/// Its message names the file and, where there is one, the key.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A TOML file of settings. A key is written with its tables, as in "servers.api" or "account[0].email".
/// Every reader throws `SettingsError` for a value of the wrong type or out of range.
class SettingsFile {
public:
    static SettingsFile Load(const Path& file);
    /// `file` is only for messages and for resolving relative paths.
    static SettingsFile Parse(std::string_view toml, const Path& file);

    bool Has(const std::string& key) const;

    std::string RequiredText(const std::string& key);
    std::string Text(const std::string& key, const std::string& fallback = {});
    bool Flag(const std::string& key, bool fallback = false);
    int Integer(const std::string& key, int fallback, int lowest, int highest);
    double Number(const std::string& key, double fallback, double lowest, double highest);
    /// The position of the value among `choices`; 0 when the key is absent.
    int Choice(const std::string& key, const std::vector<std::string_view>& choices);
    /// A relative path starts from the settings file's folder.
    Path FilePath(const std::string& key, const Path& fallback = {});
    std::vector<Path> FilePaths(const std::string& key);
    /// The length of an array; 0 when the key is absent.
    int Count(const std::string& key);

    [[noreturn]] void Fail(const std::string& key, std::string_view problem) const;

    /// Call it after reading everything: a key that nobody asked for is most likely a misspelling.
    void RejectUnreadKeys() const;

private:
    struct Content;
    std::shared_ptr<Content> content_;
};

} // namespace velmo
