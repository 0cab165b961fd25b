/*
 * Thin wrappers over dlopen, dlsym and dlclose. RTLD_NOW resolves every symbol at load, so a
 * module that cannot be resolved fails in LoadModule rather than at a later call.
 */
#include "platform/DynamicLinking.h"

#include <dlfcn.h>

namespace Platform_ns {

ModuleHandle OwnModule()
{
    return dlopen(nullptr, RTLD_NOW);
}

ModuleHandle LoadModule(const std::string& fileName)
{
    return dlopen(fileName.c_str(), RTLD_NOW);
}

void* LookUpFunction(ModuleHandle module, const char* exportedName)
{
    if (module == nullptr) {
        return nullptr;
    }
    return dlsym(module, exportedName);
}

void FreeModule(ModuleHandle module)
{
    if (module != nullptr) {
        dlclose(module);
    }
}

} // namespace Platform_ns
