#include "platform/system/settings_file.h"

#include "platform/base/format.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <toml++/toml.h>

namespace velmo {

struct SettingsFile::Content {
    Path file;
    toml::table root;
    std::set<const toml::node*> read;

    const toml::node* Take(const std::string& key)
    {
        const toml::node* node = root.at_path(key).node();
        read.insert(node);
        return node;
    }

    std::optional<std::string> FirstUnreadKey(const toml::node& node, const std::string& key) const
    {
        std::optional<std::string> unread;
        if (const toml::table* table = node.as_table()) {
            for (auto entry = table->begin(); !unread && entry != table->end(); ++entry)
                unread =
                    FirstUnreadKey(entry->second, Format("{}{}{}", key, key.empty() ? "" : ".", entry->first.str()));
        } else if (node.is_array_of_tables()) {
            for (std::size_t i = 0; !unread && i < node.as_array()->size(); ++i)
                unread = FirstUnreadKey(*node.as_array()->get(i), Format("{}[{}]", key, i));
        } else if (!read.contains(&node)) {
            unread = key;
        }
        return unread;
    }
};

SettingsFile SettingsFile::Load(const Path& file)
{
    constexpr std::size_t maxSize = 1024 * 1024;
    try {
        return Parse(AsText(ReadFile(file, maxSize)), file);
    } catch (const FileError& error) {
        throw SettingsError(error.what());
    }
}

SettingsFile SettingsFile::Parse(std::string_view toml, const Path& file)
{
    SettingsFile settings;
    try {
        settings.content_ = std::make_shared<Content>(Content{file, toml::parse(toml), {}});
    } catch (const toml::parse_error& error) {
        throw SettingsError(Format("{}: line {}: {}", file.string(), error.source().begin.line, error.description()));
    }
    return settings;
}

bool SettingsFile::Has(const std::string& key) const
{
    return static_cast<bool>(content_->root.at_path(key));
}

std::string SettingsFile::RequiredText(const std::string& key)
{
    std::string text = Text(key);
    if (text.empty())
        Fail(key, "must be set");
    return text;
}

std::string SettingsFile::Text(const std::string& key, const std::string& fallback)
{
    const toml::node* node = content_->Take(key);
    if (node && !node->is_string())
        Fail(key, "must be a text in quotes");
    return node ? node->as_string()->get() : fallback;
}

bool SettingsFile::Flag(const std::string& key, bool fallback)
{
    const toml::node* node = content_->Take(key);
    if (node && !node->is_boolean())
        Fail(key, "must be true or false");
    return node ? node->as_boolean()->get() : fallback;
}

int SettingsFile::Integer(const std::string& key, int fallback, int lowest, int highest)
{
    const toml::node* node = content_->Take(key);
    if (!node)
        return fallback;
    const auto* value = node->as_integer();
    if (!value || value->get() < lowest || value->get() > highest)
        Fail(key, Format("must be a whole number from {} to {}", lowest, highest));
    return static_cast<int>(value->get());
}

double SettingsFile::Number(const std::string& key, double fallback, double lowest, double highest)
{
    const toml::node* node = content_->Take(key);
    if (!node)
        return fallback;
    const std::optional<double> value = node->value<double>();
    if (!value || !(*value >= lowest && *value <= highest))
        Fail(key, Format("must be a number from {} to {}", lowest, highest));
    return *value;
}

int SettingsFile::Choice(const std::string& key, const std::vector<std::string_view>& choices)
{
    const auto choice = std::ranges::find(choices, Text(key, std::string(choices.front())));
    if (choice == choices.end())
        Fail(key, Format("must be one of \"{}\"", fmt::join(choices, "\", \"")));
    return static_cast<int>(choice - choices.begin());
}

Path SettingsFile::FilePath(const std::string& key, const Path& fallback)
{
    const std::string text = Text(key);
    return text.empty() ? fallback : std::filesystem::absolute(content_->file.parent_path() / text);
}

std::vector<Path> SettingsFile::FilePaths(const std::string& key)
{
    std::vector<Path> paths(Count(key));
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] = FilePath(Format("{}[{}]", key, i));
    return paths;
}

int SettingsFile::Count(const std::string& key)
{
    const toml::node* node = content_->Take(key);
    if (node && !node->is_array())
        Fail(key, "must be a list");
    return node ? static_cast<int>(node->as_array()->size()) : 0;
}

void SettingsFile::Fail(const std::string& key, std::string_view problem) const
{
    throw SettingsError(Format("{}: {}: {}", content_->file.string(), key, problem));
}

void SettingsFile::RejectUnreadKeys() const
{
    if (const std::optional<std::string> key = content_->FirstUnreadKey(content_->root, {}))
        Fail(*key, "is not a known setting");
}

} // namespace velmo
