/*
 * Links plug-ins and the scene in both directions: the application creates plug-in objects through
 * constructors registered by class name, and text messages reach a scene object by its name.
 */
#include "platform/phone/java_bridge.h"

#include "platform/base/guard.h"

namespace velmo {

void JavaBridge::Register(std::string className, Constructor constructor)
{
    // Registering a name again replaces its constructor.
    classes_[std::move(className)] = std::move(constructor);
}

std::unique_ptr<JavaObject> JavaBridge::Create(const std::string& className) const
{
    const auto found = classes_.find(className);
    if (found == classes_.end())
        throw std::runtime_error(Format("there is no plug-in class {}", className));
    return found->second();
}

void SendToObject(std::string_view objectName, std::string_view message, std::string_view text)
{
    const Handle<SceneObject> object = World::Current().Root().Find(objectName);
    // A hidden object counts as missing, so its message is logged and dropped.
    const Handle<MessageReceiver> receiver =
        object && object->IsShown() ? object->GetComponent<MessageReceiver>() : nullptr;
    if (!receiver)
        return log::Error("No object {} is there to take the message {}", objectName, message);
    Guard(*receiver, [&] {
        if (!receiver->Receive(message, text))
            log::Error("The object {} knows no message {}", objectName, message);
    });
}

} // namespace velmo
