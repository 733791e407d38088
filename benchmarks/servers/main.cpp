#include "servers/loads.h"

#include <iostream>

int main(int argc, char** argv)
{
    try {
        velmo::transport::RaiseSocketLimit();
        if (argc > 1 && argv[1] == velmo::bench::DriveCommand)
            return velmo::bench::DriveRooms({argv + 2, argv + argc});
        velmo::bench::MeasureRelay();
        velmo::bench::MeasureMatchmaker();
    } catch (const std::exception& error) {
        std::cerr << "bench-servers: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
