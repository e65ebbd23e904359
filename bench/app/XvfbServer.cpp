#include "XvfbServer.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The display number the server writes to the descriptor given with -displayfd once it is
// ready for clients.
std::string ReadDisplay(int fd) {
    std::string number;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        number += c;
    return number.empty() ? std::string() : ":" + number;
}

} // namespace

XvfbServer::XvfbServer() {
    int ready[2];
    if (pipe(ready) != 0)
        return;
    constexpr int readyFd = 3;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], readyFd);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "Xvfb", displayFd[] = "-displayfd", fd[] = "3", screen[] = "-screen",
         zero[] = "0", size[] = "1024x768x24", noListen[] = "-nolisten", tcp[] = "tcp";
    char* argv[] = {program, displayFd, fd, screen, zero, size, noListen, tcp, nullptr};
    const bool started = posix_spawnp(&pid_, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    if (started)
        display_ = ReadDisplay(ready[0]);
    else
        pid_ = 0;
    close(ready[0]);
}

XvfbServer::~XvfbServer() {
    if (pid_ == 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
