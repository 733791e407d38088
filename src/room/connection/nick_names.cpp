#include "room/connection/nick_names.h"

#include "platform/base/format.h"
#include "platform/system/text.h"
#include "platform/system/unicode.h"

namespace velmo {

namespace {

/// The separator of the log's lines, and the line breaks that the log's text might be split at.
constexpr std::string_view LogSeparators = ":\r\n";

} // namespace

std::string ShownNickName(const std::string& asked)
{
    return ReplaceLookalikes(WithoutInvisibles(OnOneLine(asked)), LogSeparators, " ");
}

std::string NickNameKey(const std::string& name)
{
    const std::string form = WithoutInvisibles(NormalizedCompatibly(WithoutInvisibles(name)));
    std::string key;
    for (const char c : form) {
        if (c != ' ' || (!key.empty() && key.back() != ' '))
            key += c;
    }
    if (!key.empty() && key.back() == ' ')
        key.pop_back();
    return key;
}

std::string FirstFreeNickName(const std::string& name, const std::function<bool(const std::string& key)>& isTaken)
{
    std::string candidate = name;
    for (int i = 1; isTaken(NickNameKey(candidate)); ++i)
        candidate = Format("{} {}", name, i);
    return candidate;
}

} // namespace velmo
