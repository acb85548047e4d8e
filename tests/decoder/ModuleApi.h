// The decoder module's entry points, looked up in a built ELAMP.ESP (ELAMP_MODULE_PATH) the way
// the player control does: the module is loaded with dlopen, never linked to. Shared by the
// decoder tests and the playback benchmark.
#pragma once

#include "elamp.h"

#include <dlfcn.h>

struct ModuleApi {
    void* library = dlopen(ELAMP_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    template <class F> F Get(const char* name) { return reinterpret_cast<F>(dlsym(library, name)); }
    decltype(&elamp_abi_version) abiVersion = Get<decltype(abiVersion)>("elamp_abi_version");
    decltype(&elamp_create) create = Get<decltype(create)>("elamp_create");
    decltype(&elamp_destroy) destroy = Get<decltype(destroy)>("elamp_destroy");
    decltype(&elamp_open) open = Get<decltype(open)>("elamp_open");
    decltype(&elamp_init_stream) initStream = Get<decltype(initStream)>("elamp_init_stream");
    decltype(&elamp_play) play = Get<decltype(play)>("elamp_play");
    decltype(&elamp_state) state = Get<decltype(state)>("elamp_state");
    decltype(&elamp_stop) stop = Get<decltype(stop)>("elamp_stop");
    decltype(&elamp_close) close = Get<decltype(close)>("elamp_close");

    ModuleApi() = default;
    ModuleApi(const ModuleApi&) = delete;
    ModuleApi& operator=(const ModuleApi&) = delete;
    ~ModuleApi() {
        if (library) dlclose(library);
    }
};
