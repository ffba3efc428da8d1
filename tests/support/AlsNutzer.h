#pragma once
// Runs a check without root's rights, for what only a plain player meets: folders that
// refuse to be written. As root the check runs in a child that has become nobody; else
// in the test itself, whose user is a plain player already.
#include <functional>
#include <optional>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

constexpr uid_t nobody = 65534;

// Runs was as the user uid in a child process; its answer, or nothing when the child
// could not become that user.
inline std::optional<bool> alsNutzer(uid_t uid, const std::function<bool()>& was) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(2);
        ::_exit(was() ? 0 : 1);
    }
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

inline std::optional<bool> ohneRootRechte(const std::function<bool()>& was) {
    if (::geteuid() == 0) return alsNutzer(nobody, was);
    return was();
}
