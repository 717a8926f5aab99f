// Running part of a test as an ordinary user: root may write anywhere, so
// tests of refused writes drop to the user "nobody" when they run as root.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

constexpr uid_t NOBODY = 65534;  // the user and the group "nobody"

// In a child process: becomes "nobody" when running as root; true when that
// worked or was not needed.
inline bool become_ordinary_user() {
    if (geteuid() != 0) return true;
    return setgid(NOBODY) == 0 && setuid(NOBODY) == 0;
}

// Why a child cannot run as an ordinary user and then do `reach` (open the
// directories and programs it needs), or "" when it can. Tried in a child of
// its own, so that the test process keeps its privileges.
inline std::string ordinary_user_unavailable(const std::function<bool()>& reach = {}) {
    pid_t child = fork();
    if (child == 0) {
        if (!become_ordinary_user()) _exit(1);
        _exit(reach && !reach() ? 2 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return "no child process";
    switch (WEXITSTATUS(status)) {
    case 0:
        return "";
    case 1:
        return "running as root, and this system refuses to change to the user nobody (setuid)";
    default:
        return "the user nobody cannot reach the test's files from here";
    }
}
