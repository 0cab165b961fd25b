/*
 * SetExeHandle stores the module, then looks up each callback's decorated name in row order and
 * throws at the first one not found. The exception's text becomes the returned message, and an
 * empty string means every lookup succeeded.
 */
#include "frame/ImportsHandlerForDLLImplementation.h"

#include "platform/DynamicLinking.h"

#include <stdexcept>

namespace ImportsAndExports_ns {

namespace {

// The program's file, as binding messages name it.
constexpr const char* programFileName = "Vel_Marra";

[[noreturn]] void ThrowFunctionNotFound(ProgramCallback callback)
{
    // Example: "Could not find required function UserInterfaceFacade_ns::UIFacade::StepProgressBar
    // in Vel_Marra".
    throw std::runtime_error(std::string("Could not find required function ") + NameOf(callback).qualified + " in " +
                             programFileName);
}

template <typename Function>
void CheckFunctionFound(Function address, ProgramCallback callback)
{
    if (address == nullptr) {
        ThrowFunctionNotFound(callback);
    }
}

// The anonymous namespace confines it to this file; importsHandler below is how other code reaches
// it.
ImportsHandlerForDLLImplementation theImportsHandler;

} // namespace

ImportsHandlerForDLL* const importsHandler = &theImportsHandler;

void ThrowCallbackNotBound(ProgramCallback callback)
{
    throw std::runtime_error(std::string("Required function ") + NameOf(callback).qualified + " is not bound");
}

template <typename Function>
void ImportsHandlerForDLLImplementation::Bind(Function& address, ProgramCallback callback)
{
    // Looks up the decorated name, the symbol the program exports, and casts the address to the
    // field's pointer type.
    address = reinterpret_cast<Function>(Platform_ns::LookUpFunction(module, NameOf(callback).decorated));
    CheckFunctionFound(address, callback);
}

std::string ImportsHandlerForDLLImplementation::SetExeHandle(void* instance)
{
    try {
        // The module is kept even on failure. Callbacks bound before the missing one keep their
        // new addresses, the missing one is set to null, and those after it are not touched.
        module = instance;
#define VELMARRA_CALLBACK_BINDING(name, decorated) Bind(name, ProgramCallback::name);
        VELMARRA_PROGRAM_CALLBACKS(VELMARRA_CALLBACK_BINDING)
#undef VELMARRA_CALLBACK_BINDING
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace ImportsAndExports_ns
