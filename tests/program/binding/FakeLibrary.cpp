// A stand-in for libVelMarra.so that is wrong in the way its compile definitions say. It tells
// the test which of its hand-shake functions were called.
#include "velmarra/exports.h"

extern "C" void RecordFakeLibraryCall(const char* name);

std::uint8_t GetMajorVersion()
{
    RecordFakeLibraryCall("GetMajorVersion");
    return FAKE_MAJOR;
}

#ifndef FAKE_WITHOUT_MINOR_VERSION
std::uint8_t GetMinorVersion()
{
    RecordFakeLibraryCall("GetMinorVersion");
    return FAKE_MINOR;
}
#endif

const char* SetExeHandle(void*)
{
    RecordFakeLibraryCall("SetExeHandle");
#ifdef FAKE_REFUSE_HANDLE
    return "Could not find required function UserInterfaceFacade_ns::UIFacade::StepProgressBar in Vel_Marra";
#else
    return "";
#endif
}

#ifdef FAKE_THREE_SERVICES
const char* FileInformationProxy::ProcessFileOpening(const char16_t*)
{
    return "";
}

const char* OutputFileCreation_ns::CSWFileCreationProxy::Create(const char16_t*, std::int16_t, std::int16_t, bool,
                                                                const char16_t*)
{
    return "";
}

const char* OutputFileCreation_ns::TZXFileCreationProxy::ProcessFileOpening(const char*)
{
    return "";
}
#endif
