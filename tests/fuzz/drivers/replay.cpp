// fuzz-NAME [FOLDER] runs the target's seeds, and then each file of the folder if it exists.

#include "fuzz/support/target.h"
#include "platform/base/format.h"
#include "platform/system/files.h"

#include <iostream>

using namespace velmo;

int main(int argc, char** argv)
{
    // A seed that is refused would keep the search at the door.
    int number = 0;
    for (const Bytes& seed : fuzz::Seeds())
        fuzz::Require(fuzz::Run(seed), Format("seed {} is well-formed", ++number));

    if (argc < 2 || !std::filesystem::exists(argv[1]))
        return 0;
    for (const Path& finding : std::filesystem::directory_iterator(argv[1])) {
        std::cerr << finding.filename().string() << '\n';
        fuzz::Run(ReadFile(finding));
    }
}
