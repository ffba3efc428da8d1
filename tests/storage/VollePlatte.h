#pragma once
// A full disk for the length of a scope: with a file size limit the kernel refuses to let
// any file grow past it.
#include <csignal>
#include <sys/resource.h>

class TVollePlatte {
public:
    explicit TVollePlatte(rlim_t bytes) {
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &FAlt);
        rlimit neu = FAlt;
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~TVollePlatte() {
        ::setrlimit(RLIMIT_FSIZE, &FAlt);
        std::signal(SIGXFSZ, FSignal);
    }
    TVollePlatte(const TVollePlatte&) = delete;
    TVollePlatte& operator=(const TVollePlatte&) = delete;

private:
    rlimit FAlt{};
    void (*FSignal)(int);
};
