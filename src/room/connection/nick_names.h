#pragma once

#include <functional>
#include <string>

// How the room tells nick names apart. Each line of the chat log begins with a nick name and a colon, and each
// name label shows one, so a name must neither break a line nor hold the colon, and two names that read alike
// are the same name.

namespace velmo {

/// The nick name as the room shows it: on one line, without anything drawn as nothing, and with a blank for each
/// character that reads as the log's colon.
std::string ShownNickName(const std::string& asked);

/// Equal for two names that read alike: in their compatibility form, without invisibles, with blanks run together
/// and none at either end. Letter case still tells names apart.
std::string NickNameKey(const std::string& name);

/// `name` when no name that `isTaken` knows by its key reads like it, else the first free of "name 1", "name 2" ...
std::string FirstFreeNickName(const std::string& name, const std::function<bool(const std::string& key)>& isTaken);

} // namespace velmo
