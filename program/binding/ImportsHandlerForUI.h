// The program's one way to the library's bound service functions.
#pragma once

#include "frame/GlobalTypes.h"
#include "program/binding/ImportsHandlerForUIFunctionTypesMixIn.h"

namespace ImportsAndExports_ns {

class ImportsHandlerForUI : public ImportsHandlerForUIFunctionTypesMixIn, GlobalTypes_ns::copy_protected {
public:
#define VELMARRA_SERVICE_GETTER(stem, qualified, decorated) virtual stem##FunctionType stem##Function() const = 0;
    VELMARRA_LIBRARY_SERVICES(VELMARRA_SERVICE_GETTER)
#undef VELMARRA_SERVICE_GETTER

protected:
    ~ImportsHandlerForUI() = default;
};

// The binder whose functions the commands call; set once binding has succeeded.
extern ImportsHandlerForUI* importsHandler;

} // namespace ImportsAndExports_ns
