// Part of every program in a build with the race detector, so that a program that the build or a person runs, and not
// only a test, leaves out the races that lie wholly inside outside libraries.
extern "C" const char* __tsan_default_options()
{
    return "suppressions=" VELMO_RACE_SUPPRESSIONS ":second_deadlock_stack=1";
}
