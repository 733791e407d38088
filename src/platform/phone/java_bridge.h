#pragma once

#include "platform/scene/world.h"

namespace velmo {

/// An object of a phone's plug-in. Destroying it releases it.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    /// Gives the method's result, or 0 when it has none. Throws when the method is unknown or fails.
    virtual int Call(std::string_view method, const std::vector<int>& arguments = {}) = 0;
};

/// Makes plug-in objects by the names of their classes. Main thread only.
class JavaBridge {
public:
    using Constructor = std::function<std::unique_ptr<JavaObject>()>;

    void Register(std::string className, Constructor constructor);
    /// Throws for a class that is not registered.
    std::unique_ptr<JavaObject> Create(const std::string& className) const;

private:
    std::map<std::string, Constructor> classes_;
};

/// The current world's.
inline JavaBridge& Java()
{
    return World::Current().Service<JavaBridge>();
}

/// A component to which plug-ins can send texts.
class MessageReceiver : public Component {
public:
    /// False when it knows no such message.
    virtual bool Receive(std::string_view message, std::string_view text) = 0;
};

/// Hands a plug-in's message to the shown object of that name in the current world. Main thread only.
/// A message that nobody takes, and an error in the one who does, is logged.
void SendToObject(std::string_view objectName, std::string_view message, std::string_view text);

} // namespace velmo
