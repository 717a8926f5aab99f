// Another program holding an exclusive lock (flock) on a file or directory
// for as long as a test likes: a child process that opens the path, locks
// it and waits until the object goes.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/ordinary_user.h"

struct LockHeldElsewhere {
    pid_t holder = -1;  // the child, -1 when it could not open or lock the path
    int release = -1;   // closed to let the child go

    // `flags` open the path (O_CREAT | O_EXCL to create the file, say);
    // `as_ordinary_user`: the child is the user "nobody" where the tests run
    // as root.
    LockHeldElsewhere(const std::string& path, int flags, bool as_ordinary_user) {
        int ready[2], hold[2];
        if (pipe(ready) != 0 || pipe(hold) != 0) return;
        std::fflush(nullptr);
        holder = fork();
        if (holder == 0) {
            close(hold[1]);
            const bool user = !as_ordinary_user || become_ordinary_user();
            const int fd = user ? open(path.c_str(), flags, 0600) : -1;
            char byte = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            if (write(ready[1], &byte, 1) != 1) _exit(1);
            if (read(hold[0], &byte, 1) < 0) _exit(1);
            _exit(0);
        }
        close(ready[1]);
        close(hold[0]);
        char byte = 'n';
        if (read(ready[0], &byte, 1) != 1 || byte != 'y') holder = -1;
        close(ready[0]);
        release = hold[1];
    }
    ~LockHeldElsewhere() {
        close(release);
        if (holder > 0) waitpid(holder, nullptr, 0);
    }
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;
};
