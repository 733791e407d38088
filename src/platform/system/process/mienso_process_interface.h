#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmo {

/// Starts a program through the operating system's own process functions, with its output going to files.
class MiensoProcessInterface {
public:
    /// Zero stands for none.
    using NativeHandle = std::intptr_t;

    /// The caller gives these back with `Close`.
    struct Handles {
        NativeHandle processHandle = 0;
        NativeHandle processStdOut = 0;
        NativeHandle processStdErr = 0;
    };

    struct Launch {
        std::filesystem::path exePath;
        /// Begins with the name under which the program sees itself.
        std::string commandLine;
        std::filesystem::path folder;
        bool hidden = true;
        /// Each is created anew, unless its path is empty.
        std::filesystem::path outputFile;
        std::filesystem::path errorFile;
    };

    /// Gives the process id. Throws `std::system_error` and then leaves nothing open.
    static int Start(const Launch& launch, Handles& handles);

    static bool Alive(NativeHandle processHandle);

    /// Ends the process if it still runs, closes all three handles and sets them to zero.
    static void Close(Handles& handles);
};

} // namespace velmo
