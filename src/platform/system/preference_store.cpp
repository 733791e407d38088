/*
 * Loads a JSON object of values from a file once, in the constructor, and writes the whole of it
 * back after each change that alters a value. Reads are served from memory. A `FileError` on
 * either way ends here as a warning, so callers go on with the values in memory.
 */
#include "platform/system/preference_store.h"

#include "platform/base/log.h"
#include "platform/base/services.h"

namespace velmo {

PreferenceStore::PreferenceStore(Path file)
    : file_(std::move(file))
{
    constexpr std::size_t maxSize = 1024 * 1024;
    std::error_code ignored;
    if (!std::filesystem::exists(file_, ignored))
        return;
    try {
        const std::optional<JsonRecord> stored = JsonRecord::Parse(AsText(ReadFile(file_, maxSize)));
        if (!stored)
            throw FileError(file_, "not a JSON object");
        values_ = *stored;
    } catch (const FileError& error) {
        log::Warning("The preferences are damaged, so the defaults are used. {}", error.what());
        std::filesystem::rename(file_, file_.string() + ".damaged", ignored);
    }
}

void PreferenceStore::Set(const std::string& key, JsonRecord::Value value)
{
    if (const JsonRecord::Value* stored = values_.Find(key); stored && *stored == value)
        return;
    // Memory is changed before the file, so the new value holds for this run even if the write
    // below fails.
    values_.Set(key, std::move(value));
    if (file_.empty())
        return;
    try {
        WriteFileAtomically(file_, AsBytes(values_.ToJson()));
        saved_ = true;
    } catch (const FileError& error) {
        saved_ = false;
        log::Warning("The preferences could not be saved. {}", error.what());
    }
}

PreferenceStore& Preferences()
{
    return Services::Current().Get<PreferenceStore>();
}

} // namespace velmo
