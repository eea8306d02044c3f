/*
 * Manages who owns a coroutine's frame and logs the exception that ends one.
 */
#include "routine.h"

#include "platform/log.h"

#include <exception>
#include <string>

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

Routine::Handle Routine::Release() {
    Handle h = handle;
    // Cleared so that the destructor does not destroy a frame the caller now owns.
    handle = {};
    return h;
}

void Routine::promise_type::unhandled_exception() const noexcept {
    try {
        // Rethrown so that the typed handler can read the message.
        throw;
    } catch (const std::exception& e) {
        Log::Warning(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Warning("Routine ended by an unknown exception");
    }
}
