/*
 * Holds the module handle and one function pointer per row of VELMARRA_PROGRAM_CALLBACKS, each
 * starting null. Fields, getters and binding steps are all generated from the same rows, so they
 * stay in step.
 */
#pragma once

#include "frame/ImportsHandlerForDLL.h"
#include "frame/ProgramCallbacks.h"

namespace ImportsAndExports_ns {

class ImportsHandlerForDLLImplementation final : public ImportsHandlerForDLL {
public:
    ImportsHandlerForDLLImplementation() = default;
    ~ImportsHandlerForDLLImplementation() { module = nullptr; }

#define VELMARRA_CALLBACK_GETTER(name, decorated)                                                                    \
    name##Type name##Function() const override { return name; }
    VELMARRA_PROGRAM_CALLBACKS(VELMARRA_CALLBACK_GETTER)
#undef VELMARRA_CALLBACK_GETTER

    std::string SetExeHandle(void* instance) override;

private:
    // Stores the looked-up address in the field, then throws if it is null.
    template <typename Function>
    void Bind(Function& address, ProgramCallback callback);

    void* module = nullptr;
#define VELMARRA_CALLBACK_FIELD(name, decorated) name##Type name = nullptr;
    VELMARRA_PROGRAM_CALLBACKS(VELMARRA_CALLBACK_FIELD)
#undef VELMARRA_CALLBACK_FIELD
};

} // namespace ImportsAndExports_ns
