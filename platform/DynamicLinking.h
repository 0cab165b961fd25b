// Loading shared objects and finding their exported functions by name.
#pragma once

#include <string>

namespace Platform_ns {

using ModuleHandle = void*;

// The running program's own module, whose exported functions can be looked up.
ModuleHandle OwnModule();

// Loads a shared object by file name; null when it cannot be loaded.
ModuleHandle LoadModule(const std::string& fileName);

// The address of the exported function of that name; null when the module does not export it.
void* LookUpFunction(ModuleHandle module, const char* exportedName);

// Releases a module that LoadModule gave; a null handle is ignored.
void FreeModule(ModuleHandle module);

} // namespace Platform_ns
