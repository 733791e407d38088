// The entry points that libFuzzer calls.

#include "fuzz/support/target.h"
#include "platform/base/format.h"
#include "platform/system/files.h"

using namespace velmo;

/// Puts the seeds into the corpus, which is the first argument where that is a folder.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv)
{
    if (*argc < 2 || !std::filesystem::is_directory((*argv)[1]))
        return 0;
    int number = 0;
    for (const Bytes& seed : fuzz::Seeds())
        WriteFileAtomically(Path((*argv)[1]) / Format("seed-{}", ++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Run({data, size});
    return 0;
}
