// SANE backends built on sanei_thread switch their reader threads to
// asynchronous cancellation, and sane_cancel (also a backend's own end of a
// page) cancels the reader with pthread_cancel. A reader cancelled inside
// malloc or free keeps its arena locked and then waits for that lock while
// exiting, so sane_cancel never returns; the reference front end hangs the
// same way. Executables linking the scanning library export this
// definition (see CMakeLists.txt), so the backends' request for
// asynchronous cancellation becomes deferred cancellation: a reader stops
// at its next read, write or sleep, where it holds no lock. Nothing else in
// the application asks for asynchronous cancellation.

#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

namespace {

using SetCancelType = int (*)(int, int *);

SetCancelType nextSetCancelType()
{
    static const SetCancelType next = reinterpret_cast<SetCancelType>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    return next;
}

} // namespace

// Named by the link options so that the linker takes this object from the
// archive even where another library (a sanitizer's runtime) already
// defines pthread_setcanceltype.
extern "C" void vorlixDeferredCancellation()
{
}

extern "C" int pthread_setcanceltype(int type, int *oldtype)
{
    const SetCancelType next = nextSetCancelType();
    if (!next)
        return ENOSYS;
    return next(type == PTHREAD_CANCEL_ASYNCHRONOUS ? PTHREAD_CANCEL_DEFERRED : type, oldtype);
}
