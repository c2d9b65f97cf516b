#include "ostn15/proj_library.h"

#include <dlfcn.h>

#include <string>

#include "ostn15/errors.h"

namespace ostn15::detail {
namespace {

[[noreturn]] void CannotLoad(const std::string& why) {
    throw GridError("cannot load PROJ's library " + std::string(ZORIDIVOD_PROJ_LIBRARY) + ": " +
                    why);
}

template <typename Function>
void Find(void* library, const char* name, Function& function) {
    void* address = ::dlsym(library, name);
    if (address == nullptr) {
        CannotLoad(std::string("it has no function ") + name);
    }
    function = reinterpret_cast<Function>(address);
}

ProjLibrary Load() {
    // Never unloaded: the transformers of every thread call into it until
    // the process ends.
    void* library = ::dlopen(ZORIDIVOD_PROJ_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = ::dlerror();
        CannotLoad(error != nullptr ? error : "not found");
    }
    ProjLibrary proj{};
    Find(library, "proj_context_create", proj.context_create);
    Find(library, "proj_context_destroy", proj.context_destroy);
    Find(library, "proj_context_set_enable_network", proj.context_set_enable_network);
    Find(library, "proj_log_level", proj.log_level);
    Find(library, "proj_create", proj.create);
    Find(library, "proj_destroy", proj.destroy);
    Find(library, "proj_context_errno", proj.context_errno);
    Find(library, "proj_context_errno_string", proj.context_errno_string);
    Find(library, "proj_errno_reset", proj.errno_reset);
    Find(library, "proj_errno", proj.error_number);
    Find(library, "proj_trans", proj.trans);
    Find(library, "proj_coord", proj.coord);
    Find(library, "proj_torad", proj.torad);
    return proj;
}

}  // namespace

const ProjLibrary& Proj() {
    // Made once, by whichever thread asks first; a failure is thrown to that
    // caller and tried again by the next.
    static const ProjLibrary proj = Load();
    return proj;
}

}  // namespace ostn15::detail
