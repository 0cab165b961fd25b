// Holds a standard stream together with an optional end-of-file handler.
#pragma once

#include "frame/GlobalTypes.h"

namespace StreamConvenience_ns {

template <typename Stream>
class StreamEssentialsMixIn : GlobalTypes_ns::copy_protected {
public:
    Stream& GetStream() { return stream; }
    const Stream& GetStream() const { return stream; }

    // Registers Handler, a member function of owner, to be called when a state check finds the
    // end of the file.
    template <typename Owner, void (Owner::*Handler)()>
    void SetEndOfFileHandler(Owner* owner)
    {
        handlerOwner = owner;
        endOfFileHandler = [](void* registeredOwner) { (static_cast<Owner*>(registeredOwner)->*Handler)(); };
    }

protected:
    StreamEssentialsMixIn() = default;
    ~StreamEssentialsMixIn() = default;

    void CallEndOfFileHandler()
    {
        if (handlerOwner != nullptr && endOfFileHandler != nullptr) {
            endOfFileHandler(handlerOwner);
        }
    }

private:
    void* handlerOwner = nullptr;
    void (*endOfFileHandler)(void*) = nullptr;
    Stream stream;
};

} // namespace StreamConvenience_ns
