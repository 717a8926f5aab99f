// The time the presenter gives a lone Esc before it takes it as the Esc key:
// 25 ms, not curses' own second, unless the user set ESCDELAY, which then
// stands. Read from curses itself in a child process that takes over a
// pseudo-terminal of its own, so that no clock is needed.
#include <gtest/gtest.h>

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/terminal.h"

namespace {

// The escape delay curses has once the presenter entered the full screen
// with ESCDELAY as given (nullptr: unset); -1 when that failed.
int escape_delay_with(const char* escdelay) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    int report[2];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || pipe(report) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        const int slave = setsid() < 0 ? -1 : open(ptsname(master), O_RDWR);
        if (slave < 0 || dup2(slave, STDIN_FILENO) < 0 || dup2(slave, STDOUT_FILENO) < 0) _exit(1);
        setenv("TERM", "xterm-256color", 1);
        if (escdelay != nullptr)
            setenv("ESCDELAY", escdelay, 1);
        else
            unsetenv("ESCDELAY");
        if (!terminal_attach()) _exit(1);
        terminal_enter();
        const int delay = get_escdelay();
        terminal_leave();
        _exit(write(report[1], &delay, sizeof delay) == sizeof delay ? 0 : 1);
    }
    close(report[1]);
    // The child's screen goes to the pseudo-terminal, read away here so that
    // it never waits for room.
    int delay = -1;
    pollfd fds[2] = {{report[0], POLLIN, 0}, {master, POLLIN, 0}};
    while (child > 0 && poll(fds, 2, -1) > 0) {
        char screen[4096];
        if (fds[1].revents != 0 && read(master, screen, sizeof screen) <= 0) fds[1].fd = -1;
        if (fds[0].revents != 0) {
            if (read(report[0], &delay, sizeof delay) != sizeof delay) delay = -1;
            break;
        }
    }
    close(report[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    close(master);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? delay : -1;
}

TEST(TerminalEscapeDelay, IsShortUnlessTheUserSetsIt) {
    EXPECT_EQ(escape_delay_with(nullptr), 25);
    EXPECT_EQ(escape_delay_with("1500"), 1500);
}

}  // namespace
