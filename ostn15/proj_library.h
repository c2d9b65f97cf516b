#pragma once

#include <proj.h>

// PROJ, loaded into the process the first time an OSTN15 transformer is made
// rather than linked: libproj brings some thirty libraries of its own, whose
// loading and relocation cost every start of both programs about 9 ms and
// 8 MiB, though most runs never leave the Helmert shift.
namespace ostn15::detail {

// The PROJ functions the transformer calls, as the library defines them.
struct ProjLibrary {
    decltype(&proj_context_create) context_create;
    decltype(&proj_context_destroy) context_destroy;
    decltype(&proj_context_set_enable_network) context_set_enable_network;
    decltype(&proj_log_level) log_level;
    decltype(&proj_create) create;
    decltype(&proj_destroy) destroy;
    decltype(&proj_context_errno) context_errno;
    decltype(&proj_context_errno_string) context_errno_string;
    decltype(&proj_errno_reset) errno_reset;
    decltype(&proj_errno) error_number;
    decltype(&proj_trans) trans;
    decltype(&proj_coord) coord;
    decltype(&proj_torad) torad;
};

// The library this program was built against (its soname), loaded once and
// kept for the life of the process. Throws GridError, which stops OSTN15
// being used as a damaged grid does, when it cannot be loaded or lacks one of
// the functions.
const ProjLibrary& Proj();

}  // namespace ostn15::detail
