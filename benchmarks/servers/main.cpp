#include "servers/loads.h"

#include <iostream>

int main()
{
    try {
        velmo::transport::RaiseSocketLimit();
        velmo::bench::MeasureRelay();
        velmo::bench::MeasureMatchmaker();
    } catch (const std::exception& error) {
        std::cerr << "bench-servers: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
