// A module that exports none of the program's callbacks.
extern "C" __attribute__((visibility("default"))) int EmptyModuleMarker()
{
    return 0;
}
