#include "platform/system/qt/this_device.h"

#include <fstream>

#include <QCryptographicHash>
#include <QHostInfo>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>
#include <unistd.h>

namespace velmo {

namespace {

/// What follows `label` and a colon in a kernel file; without a label, the file's first line.
std::string ReadKernelValue(const char* path, std::string_view label = {})
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(label))
            return label.empty() ? line : line.substr(std::min(line.find(':') + 2, line.size()));
    }
    return {};
}

GraphicsDescription DescribeGraphics()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};

    QOpenGLFunctions& gl = *context.functions();
    GraphicsDescription graphics{reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER))};
    gl.glGetIntegerv(GL_MAX_DRAW_BUFFERS, &graphics.renderTargetCount);
    if (context.hasExtension("GL_NVX_gpu_memory_info")) {
        constexpr GLenum dedicatedKilobytes = 0x9047;
        gl.glGetIntegerv(dedicatedKilobytes, &graphics.memoryMegabytes);
        graphics.memoryMegabytes /= 1024;
    }
    context.doneCurrent();
    return graphics;
}

DeviceDescription DescribeHardware()
{
    DeviceDescription device;
    device.model = ReadKernelValue("/sys/devices/virtual/dmi/id/product_name");
    device.name = QSysInfo::machineHostName().toStdString();
    device.type = "Desktop";
    // The machine id itself is confidential; its hash tells devices apart just as well.
    device.uniqueIdentifier =
        QCryptographicHash::hash("velmo" + QSysInfo::machineUniqueId(), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    device.operatingSystem = QSysInfo::prettyProductName().toStdString();
    device.operatingSystemFamily = QSysInfo::kernelType().toStdString();
    device.processorCount = QThread::idealThreadCount();
    device.processorType = ReadKernelValue("/proc/cpuinfo", "model name");
    device.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / 1024 / 1024);
    device.graphics = DescribeGraphics();
    device.language = QLocale::languageToString(QLocale::system().language()).toStdString();
    if (const std::string percent = ReadKernelValue("/sys/class/power_supply/BAT0/capacity"); !percent.empty()) {
        device.batteryLevel = QByteArray::fromStdString(percent).toFloat() / 100;
        device.batteryStatus = ReadKernelValue("/sys/class/power_supply/BAT0/status");
    }
    return device;
}

class ThisDevice final : public DeviceInspector {
public:
    Pending<DeviceDescription> Describe() override
    {
        Pending<DeviceDescription> description;
        QHostInfo::lookupHost(QHostInfo::localHostName(), [description](const QHostInfo& host) {
            DeviceDescription device = DescribeHardware();
            const QList<QHostAddress> addresses = host.addresses();
            const auto first = std::ranges::find(addresses, QAbstractSocket::IPv4Protocol, &QHostAddress::protocol);
            if (first != addresses.end())
                device.localAddress = first->toString().toStdString();
            description.Resolve(std::move(device));
        });
        return description;
    }
};

} // namespace

std::shared_ptr<DeviceInspector> MakeThisDevice()
{
    return std::make_shared<ThisDevice>();
}

} // namespace velmo
