#include "platform/system/files.h"

#include "platform/base/format.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace velmo {

namespace {

std::string LastSystemError()
{
    return std::generic_category().message(errno);
}

bool WriteAndSync(int descriptor, ByteView content)
{
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        content = content.subspan(written < 0 ? 0 : written);
    }
    return fsync(descriptor) == 0;
}

/// The process's umask, read without changing it, which another thread could notice.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

FileError::FileError(const Path& path, std::string_view cause)
    : std::runtime_error(Format("{}: {}", path.string(), cause))
{
}

Bytes ReadFile(const Path& path, std::size_t maxSize)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw FileError(path, error.message());
    if (size > maxSize)
        throw FileError(path, Format("larger than {} bytes", maxSize));

    Bytes content(size);
    std::ifstream file(path, std::ios::binary);
    if (!file || !file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size)))
        throw FileError(path, LastSystemError());
    return content;
}

void WriteFileAtomically(const Path& path, ByteView content, FileReaders readers)
{
    std::string temporary = (path.parent_path() / ".partial-XXXXXX").string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        throw FileError(path, LastSystemError());

    constexpr mode_t ReadAndWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    const bool done = (readers == FileReaders::OwnerOnly || fchmod(descriptor, ReadAndWrite & ~CurrentUmask()) == 0)
        && WriteAndSync(descriptor, content) && std::rename(temporary.c_str(), path.c_str()) == 0;
    const std::string cause = done ? "" : LastSystemError();
    close(descriptor);
    if (!done) {
        unlink(temporary.c_str());
        throw FileError(path, cause);
    }
}

Path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Path ResourceFolder()
{
    return ProgramFolder().parent_path() / "share" / "velmo";
}

std::vector<Path> ResourceFiles(std::string_view folder)
{
    std::vector<Path> files(std::filesystem::directory_iterator(ResourceFolder() / folder), {});
    std::ranges::sort(files);
    return files;
}

} // namespace velmo
