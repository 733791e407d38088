// Part of every program in a sanitized build. The OpenGL driver keeps a little memory in its own globals; once it was
// unloaded, the leak checker would report that memory without being able to say whose it is.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
