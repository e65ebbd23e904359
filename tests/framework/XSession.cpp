#include "XSession.h"

#include <QStandardPaths>
#include <QString>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::string Find(const char* program) {
    return QStandardPaths::findExecutable(program).toStdString();
}

void Stop(pid_t pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Reads the display number that Xvfb writes to `fd` once it accepts connections.
int ReadDisplayNumber(int fd) {
    std::string text;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        text += c;
    return text.empty() ? -1 : std::atoi(text.c_str());
}

} // namespace

XSession::~XSession() {
    Stop(windowManager_);
    Stop(server_);
}

pid_t XSession::Spawn(const std::string& program, const std::string& arguments) {
    std::vector<std::string> words{program};
    std::istringstream split(arguments);
    for (std::string word; split >> word;)
        words.push_back(word);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid != 0)
        return pid < 0 ? 0 : pid;
    // The child: goes when the test program goes, even if it crashed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execv(program.c_str(), argv.data());
    _exit(127);
}

std::string XSession::Start(int width, int height) {
    const std::string xvfb = Find("Xvfb");
    const std::string openbox = Find("openbox");
    if (xvfb.empty() || openbox.empty() || Find("xdotool").empty() || Find("xprop").empty())
        return "Xvfb, openbox, xdotool or xprop is not installed";

    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return "no pipe";
    fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
    server_ = Spawn(xvfb, "-displayfd " + std::to_string(pipeFds[1]) + " -screen 0 " +
                              std::to_string(width) + "x" + std::to_string(height) +
                              "x24 -nolisten tcp -noreset");
    close(pipeFds[1]);
    const int display = server_ ? ReadDisplayNumber(pipeFds[0]) : -1;
    close(pipeFds[0]);
    if (display < 0)
        return "Xvfb did not start";
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);

    windowManager_ = Spawn(openbox, "--sm-disable");
    for (int i = 0; i < 100 && !WindowManagerReady(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return WindowManagerReady() ? "" : "openbox did not start";
}

bool XSession::WindowManagerReady() const {
    return std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") ==
           0;
}

bool XSession::Xdotool(const std::string& arguments) const {
    return std::system(("xdotool " + arguments).c_str()) == 0;
}
