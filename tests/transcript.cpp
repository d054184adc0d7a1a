// Runs the sessions of a case file against a program and compares the exact
// bytes of its standard output, its standard error (expected empty) and its
// exit status.
//
// A case file holds cases, each one a session as a terminal would show it:
//
//   === title of the case
//   <output lines>
//   [exit 1]
//
// In a session line, «text» at the end of the line is typed by the user:
// text and Enter are written to the program's standard input; the line break
// after it is the echo of Enter, not output. [eof] at the end of a line
// closes standard input there; «text»[eof] is text typed without Enter just
// before the end. Every other line break is output. A line
// beginning with MENU stands for the menu's lines, the last of them the
// selection prompt, which the rest of the line continues. In typed text, \t,
// \r, \n and \\ stand for a tab, a carriage return, a line feed and a
// backslash, and \xHH for the byte of two hexadecimal digits. Lines starting
// with # outside a session are comments.
//
// Lines in square brackets say how the program is run: [args ARG...] gives
// it arguments, separated by blanks; [stdin FILE] and [stdout FILE] put a
// file in place of the pipe (a relative FILE is found from the case file's
// folder; [stdout closed]: a pipe that nobody reads; [stdin open]: a pipe
// that stays open after the last typed input, until the program ends);
// [stderr] text is a line that standard error must show (otherwise it must
// stay empty), after any output before it on its line; [ignore SIGPIPE]
// starts the program with SIGPIPE ignored, where it is otherwise at its
// default; [killed SIGPIPE] ends the case instead of [exit N]; [posix]
// leaves the case out for the Windows build, [windows] runs it only for
// that build. [needs FILE] runs the case only where FILE exists, such as a
// device that not every system has; elsewhere it is left out with a line
// that says so. [argv0 NAME] starts the program under the name NAME, its
// argv[0], where it would otherwise have its path; under an emulator only
// qemu-user can give it (its -0), and under any other (wine) the case is
// left out with a line that says so. @PROJECT_VERSION@ in the output stands
// for the version of the program.
//
// The command after the case file is the program, its last word, with the
// words of an emulator before it, as CMAKE_CROSSCOMPILING_EMULATOR has
// them.
//
// By default each answer is written only once all output before it has
// arrived, so a prompt left in a buffer fails the case by a time-out; with
// --script all input is written at once. --windows runs the Windows build:
// every line end of its output is CR LF. --readme FILE plays nothing: it
// checks that FILE shows each case as a terminal does, at the end of a
// block, so that the examples there cannot drift from the program; of a case
// whose input is a file, the block ends with only the lines that list
// students, those with " // ", as grep shows them.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char kMenu[] =
    "    -------------------* MENU *-------------------\n"
    "1. Insert student.\n"
    "2. Delete student.\n"
    "3. Display all student.\n"
    "5. Exit.\n"
    "\n"
    "\n"
    " Pleas select a prosses : ";

struct Input {
  std::size_t after;  // bytes of output that come before it
  std::string bytes;  // what is written
  bool close;         // standard input is closed instead
};

struct Case {
  std::string title;
  int line = 0;
  std::vector<std::string> args;  // the program's arguments
  std::vector<Input> inputs;
  std::string output;
  std::string errors;       // what standard error must show
  int status = 0;           // the exit status, or the signal's number when killed
  bool killed = false;      // a signal ends the program
  std::string stdinfile;    // standard input is this file instead of typed input
  std::string stdoutfile;   // standard output goes to this file; "closed" closes it
  bool holdinput = false;   // standard input stays open after the last typed input
  bool ignorepipe = false;  // the program starts with SIGPIPE ignored
  bool posix = false;       // the case needs a POSIX program, not the Windows build
  bool windows = false;     // the case needs the Windows build
  std::string needs;        // a file that must exist for the case to run
  std::string argv0;        // the name the program is started under; empty: its path
};

struct Options {
  const char *readme = nullptr;  // the document to check instead of playing
  bool script = false;
  bool windows = false;  // the program is the Windows build: CR LF line ends
  int timeout = 5;       // seconds to wait for output that is due
};

bool endswith(const std::string &s, const std::string &tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string unescape(const std::string &typed) {
  std::string out;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] != '\\' || i + 1 == typed.size()) {
      out += typed[i];
      continue;
    }
    const char c = typed[++i];
    if (c == 't') {
      out += '\t';
    } else if (c == 'r') {
      out += '\r';
    } else if (c == 'n') {
      out += '\n';
    } else if (c == 'x' && i + 2 < typed.size()) {
      out += static_cast<char>(std::stoi(typed.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// The text with each line end as CR LF.
std::string crlf(const std::string &text) {
  std::string out;
  for (const char ch : text) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  return out;
}

// Adds one session line to the case.
void addline(Case &c, std::string line, const Options &opt) {
  const std::string eol = opt.windows ? "\r\n" : "\n";
  const std::string eof = "[eof]";
  const bool ends = endswith(line, eof);
  if (ends) line.resize(line.size() - eof.size());
  const std::string open = "\xC2\xAB";   // «
  const std::string close = "\xC2\xBB";  // »
  const std::size_t mark = line.rfind(open);
  if (endswith(line, close) && mark != std::string::npos) {
    c.output += line.substr(0, mark);
    const std::string typed =
        line.substr(mark + open.size(), line.size() - mark - open.size() - close.size());
    // Typed text right before the end of input has no Enter after it.
    c.inputs.push_back({c.output.size(), unescape(typed) + (ends ? "" : "\n"), false});
  } else {
    c.output += line + (ends ? "" : eol);
  }
  if (ends) c.inputs.push_back({c.output.size(), "", true});
}

// The file named in a case, found from the folder of the case file at path.
std::string beside(const std::string &path, const std::string &file) {
  const std::size_t slash = path.rfind('/');
  if (file.empty() || file[0] == '/' || file == "closed" || slash == std::string::npos) return file;
  return path.substr(0, slash + 1) + file;
}

// Takes a line that says how the program is run rather than what it shows.
bool directive(Case &c, const std::string &line, const std::string &path) {
  auto after = [&line](const char *head) {
    return line.substr(std::strlen(head), line.size() - std::strlen(head) - 1);
  };
  if (line == "[stdin open]") {
    c.holdinput = true;
  } else if (line.compare(0, 6, "[args ") == 0 && line.back() == ']') {
    std::istringstream words(after("[args "));
    for (std::string word; words >> word;) c.args.push_back(word);
  } else if (line.compare(0, 7, "[stdin ") == 0 && line.back() == ']') {
    c.stdinfile = beside(path, after("[stdin "));
  } else if (line.compare(0, 8, "[stdout ") == 0 && line.back() == ']') {
    c.stdoutfile = beside(path, after("[stdout "));
  } else if (line.find("[stderr] ") != std::string::npos) {
    const std::size_t at = line.find("[stderr] ");
    c.output += line.substr(0, at);
    c.errors += line.substr(at + 9) + "\n";
  } else if (line.compare(0, 7, "[needs ") == 0 && line.back() == ']') {
    c.needs = after("[needs ");
  } else if (line.compare(0, 7, "[argv0 ") == 0 && line.back() == ']') {
    c.argv0 = after("[argv0 ");
  } else if (line == "[ignore SIGPIPE]") {
    c.ignorepipe = true;
  } else if (line == "[posix]") {
    c.posix = true;
  } else if (line == "[windows]") {
    c.windows = true;
  } else {
    return false;
  }
  return true;
}

bool parse(const char *path, const Options &opt, std::vector<Case> &cases) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    return false;
  }
  std::string line;
  bool insession = false;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!insession && line.compare(0, 4, "=== ") == 0) {
      cases.emplace_back();
      cases.back().title = line.substr(4);
      cases.back().line = n;
      insession = true;
    } else if (insession && (line.compare(0, 6, "[exit ") == 0 || line == "[killed SIGPIPE]")) {
      cases.back().killed = line[1] == 'k';
      cases.back().status = cases.back().killed ? SIGPIPE : std::atoi(line.c_str() + 6);
      insession = false;
    } else if (insession) {
      if (line.compare(0, 4, "MENU") == 0)
        line = (opt.windows ? crlf(kMenu) : kMenu) + line.substr(4);
      const std::size_t version = line.find("@PROJECT_VERSION@");
      if (version != std::string::npos) line.replace(version, 17, STUDENTS_VERSION);
      if (!directive(cases.back(), line, path)) addline(cases.back(), line, opt);
    } else if (!line.empty() && line[0] != '#') {
      std::cerr << path << ":" << n << ": text outside a case\n";
      return false;
    }
  }
  if (insession) std::cerr << path << ": the last case has no [exit N] line\n";
  return !insession && !cases.empty();
}

// Shows bytes with the line ends kept and other control bytes escaped.
std::string visible(const std::string &s) {
  std::string out = "  |";
  for (const char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      out += "\\n\n  |";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\n";
}

std::size_t firstdiff(const std::string &a, const std::string &b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

struct Child {
  pid_t pid = -1;
  int in = -1, out = -1, err = -1;
};

// The child's descriptor fd: the pipe's end, or the file that the case puts
// in its place ("closed" keeps the pipe, which then has no reader).
int childend(const std::string &file, int fd, int pipeend) {
  if (file.empty() || file == "closed") return pipeend;
  return open(file.c_str(), fd == 0 ? O_RDONLY : O_WRONLY);
}

// Whether the command can start the program under a name of the case's:
// run directly, or by qemu-user, which takes the name with -0.
bool nameable(char **command) {
  if (command[1] == nullptr) return true;
  const std::string emulator = command[0];
  return emulator.compare(emulator.rfind('/') + 1, 5, "qemu-") == 0;
}

// The words that start the program: the command's, then the case's
// arguments. A name for the program takes the place of argv[0] when it runs
// directly, and goes to qemu-user as -0 NAME before the program.
std::vector<char *> commandline(const Case &c, char **command) {
  std::vector<char *> argv;
  for (char **arg = command; *arg != nullptr; ++arg) argv.push_back(*arg);
  if (!c.argv0.empty()) {
    auto *name = const_cast<char *>(c.argv0.c_str());
    if (argv.size() == 1) {
      argv[0] = name;
    } else {
      argv.insert(argv.end() - 1, {const_cast<char *>("-0"), name});
    }
  }
  std::transform(c.args.begin(), c.args.end(), std::back_inserter(argv),
                 [](const std::string &arg) { return const_cast<char *>(arg.c_str()); });
  argv.push_back(nullptr);
  return argv;
}

bool spawn(const Case &c, char **command, Child &child) {
  std::vector<char *> argv = commandline(c, command);
  int in[2];
  int out[2];
  int err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return false;
  const int input = childend(c.stdinfile, 0, in[0]);
  const int output = childend(c.stdoutfile, 1, out[1]);
  if (input < 0 || output < 0) return false;
  // A file in place of a pipe leaves the parent's end of it unused; closed
  // before the child starts, a pipe with no reader fails the first write.
  if (input != in[0]) close(std::exchange(in[1], -1));
  if (!c.stdoutfile.empty()) close(std::exchange(out[0], -1));
  child.pid = fork();
  if (child.pid < 0) return false;
  if (child.pid == 0) {
    // A session of its own: no controlling terminal for a key press to wait on.
    setsid();
    signal(SIGPIPE, c.ignorepipe ? SIG_IGN : SIG_DFL);
    dup2(input, 0);
    dup2(output, 1);
    dup2(err[1], 2);
    for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1], input, output}) close(fd);
    execvp(command[0], argv.data());
    std::perror(command[0]);
    _exit(127);
  }
  for (const int fd : {in[0], out[1], err[1], input, output}) close(fd);
  child.in = in[1];
  child.out = out[0];
  child.err = err[0];
  for (const int fd : {child.in, child.out, child.err}) fcntl(fd, F_SETFL, O_NONBLOCK);
  return true;
}

class Session {
 public:
  Session(const Case &c, const Options &opt, Child child) : c_(c), opt_(opt), child_(child) {}
  ~Session() { closeinput(); }
  Session(const Session &) = delete;
  Session &operator=(const Session &) = delete;

  // Drives the session to its end; returns an empty string or what went wrong.
  std::string run() {
    auto due = clock::now() + std::chrono::seconds(opt_.timeout);
    while (child_.out >= 0 || child_.err >= 0) {
      if (diverged()) return "the output differs from the expected output";
      const bool moved = step();
      if (moved) due = clock::now() + std::chrono::seconds(opt_.timeout);
      if (clock::now() > due) return timeoutreason();
    }
    if (got_ != c_.output) return "the output differs from the expected output";
    return "";
  }

  const std::string &output() const { return got_; }
  const std::string &errors() const { return err_; }

 private:
  using clock = std::chrono::steady_clock;

  bool diverged() const { return firstdiff(got_, c_.output) < got_.size(); }

  std::string timeoutreason() const {
    if (next_ < c_.inputs.size() && got_.size() < c_.inputs[next_].after)
      return "timed out waiting for the output before typed input " + std::to_string(next_ + 1);
    return "timed out waiting for the program to end";
  }

  bool ready() const {
    return next_ < c_.inputs.size() && (opt_.script || got_.size() >= c_.inputs[next_].after);
  }

  // Waits a little for the program and moves the session on; true if
  // anything was read or written.
  bool step() {
    if (child_.in >= 0 && next_ == c_.inputs.size() && !c_.holdinput) closeinput();
    pollfd fds[3] = {
        {child_.out, POLLIN, 0}, {child_.err, POLLIN, 0}, {ready() ? child_.in : -1, POLLOUT, 0}};
    if (poll(fds, 3, 100) <= 0) return false;
    bool moved = false;
    if (fds[0].revents) moved |= drain(child_.out, got_);
    if (fds[1].revents) moved |= drain(child_.err, err_);
    if (fds[2].revents) moved |= send();
    return moved;
  }

  static bool drain(int &fd, std::string &into) {
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
      into.append(buf, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return false;
    close(fd);
    fd = -1;
    return true;
  }

  bool send() {
    const Input &input = c_.inputs[next_];
    if (input.close) {
      closeinput();
      return true;
    }
    const ssize_t n =
        write(child_.in, input.bytes.data() + written_, input.bytes.size() - written_);
    if (n < 0 && errno == EPIPE) {
      closeinput();  // the program has ended before reading everything
      return true;
    }
    if (n <= 0) return false;
    written_ += static_cast<std::size_t>(n);
    if (written_ == input.bytes.size()) {
      ++next_;
      written_ = 0;
    }
    return true;
  }

  void closeinput() {
    if (child_.in >= 0) close(child_.in);
    child_.in = -1;
    next_ = c_.inputs.size();
  }

  const Case &c_;
  const Options &opt_;
  Child child_;
  std::string got_;
  std::string err_;
  std::size_t next_ = 0;     // the typed input to write next
  std::size_t written_ = 0;  // how much of it has been written
};

// Waits for the program to end, killing it if it will not.
int finish(pid_t pid, int timeout) {
  int status = 0;
  for (int tenths = 0; tenths < timeout * 10; ++tenths) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(100000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return status;
}

std::string describe(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
  return "unknown status";
}

bool runcase(const char *path, const Case &c, const Options &opt, char **argv) {
  Child child;
  if (!spawn(c, argv, child)) {
    std::cerr << "cannot start " << argv[0] << ": " << std::strerror(errno) << "\n";
    return false;
  }
  Session session(c, opt, child);
  std::string problem = session.run();
  if (!problem.empty()) kill(child.pid, SIGKILL);
  const int status = finish(child.pid, opt.timeout);
  const bool ended = c.killed ? WIFSIGNALED(status) && WTERMSIG(status) == c.status
                              : WIFEXITED(status) && WEXITSTATUS(status) == c.status;
  if (problem.empty() && !ended)
    problem =
        "expected " + describe(c.killed ? c.status : c.status << 8) + ", got " + describe(status);
  std::string errors = c.errors;
  if (opt.windows) errors = crlf(errors);
  if (problem.empty() && session.errors() != errors)
    problem = "standard error differs from the expected:\n" + visible(errors);
  if (problem.empty()) return true;
  std::cout << path << ":" << c.line << ": FAILED: " << c.title << "\n  " << problem << "\n";
  const std::size_t at = firstdiff(session.output(), c.output);
  std::cout << "first difference at byte " << at << "\nexpected:\n"
            << visible(c.output) << "\ngot:\n"
            << visible(session.output()) << "\n";
  if (!session.errors().empty())
    std::cout << "standard error:\n" << visible(session.errors()) << "\n";
  return false;
}

// Why the case cannot be played with the command, or "" when it can: a
// file it needs that this system lacks, looked for here, where the runner
// opens it for the program, or a name for the program that the emulator
// cannot give it.
std::string unplayable(const Case &c, char **command) {
  if (!c.needs.empty() && access(c.needs.c_str(), F_OK) != 0)
    return "for want of " + c.needs + " on this system";
  if (!c.argv0.empty() && !nameable(command))
    return std::string("as ") + command[0] + " cannot start the program as " + c.argv0;
  return "";
}

// Takes out the cases that cannot be played with the command, each told on
// a line of its own; returns how many.
std::size_t leaveout(const char *path, std::vector<Case> &cases, char **command) {
  const auto lacking = std::stable_partition(
      cases.begin(), cases.end(), [&](const Case &c) { return unplayable(c, command).empty(); });
  for (auto c = lacking; c != cases.end(); ++c)
    std::cout << path << ":" << c->line << ": left out, " << unplayable(*c, command) << ": "
              << c->title << "\n";
  const auto left = static_cast<std::size_t>(cases.end() - lacking);
  cases.erase(lacking, cases.end());
  return left;
}

// The session as a terminal shows it: the output with what is typed in
// place, each Enter echoed as a line end.
std::string onterminal(const Case &c) {
  std::string shown;
  std::size_t at = 0;
  for (const Input &input : c.inputs) {
    shown += c.output.substr(at, input.after - at) + input.bytes;
    at = input.after;
  }
  return shown + c.output.substr(at);
}

// The students that a session lists: its lines with " // ".
std::string listed(const Case &c) {
  std::istringstream lines(c.output);
  std::string shown;
  for (std::string line; std::getline(lines, line);)
    if (line.find(" // ") != std::string::npos) shown += line + "\n";
  return shown;
}

// Checks that the document at path ends a block with each case.
bool documents(const char *path, const std::vector<Case> &cases) {
  const std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  bool all = true;
  for (const Case &c : cases) {
    const std::string block = c.stdinfile.empty() ? onterminal(c) : listed(c);
    if (text.str().find("\n" + block + "```\n") != std::string::npos) continue;
    std::cout << path << ": no block shows the case \"" << c.title << "\":\n" << visible(block);
    all = false;
  }
  return all;
}

int usage() {
  std::cerr << "usage: transcript [--script] [--windows] [--timeout SECONDS] "
               "CASEFILE [EMULATOR...] PROGRAM\n"
               "       transcript --readme FILE CASEFILE\n";
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  Options opt;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string flag = argv[i];
    if (flag == "--script") {
      opt.script = true;
    } else if (flag == "--windows") {
      opt.windows = true;
    } else if (flag == "--timeout" && i + 1 < argc) {
      opt.timeout = std::atoi(argv[++i]);
    } else if (flag == "--readme" && i + 1 < argc) {
      opt.readme = argv[++i];
    } else {
      return usage();
    }
  }
  if (argc - i < (opt.readme ? 1 : 2)) return usage();
  signal(SIGPIPE, SIG_IGN);
  std::vector<Case> cases;
  if (!parse(argv[i], opt, cases)) return 2;
  if (opt.readme) return documents(opt.readme, cases) ? 0 : 1;
  // The Windows build has no SIGPIPE, and its C library words errors its own
  // way; its text mode reads what no POSIX program does.
  cases.erase(std::remove_if(cases.begin(), cases.end(),
                             [&](const Case &c) { return opt.windows ? c.posix : c.windows; }),
              cases.end());
  const std::size_t left = leaveout(argv[i], cases, argv + i + 1);
  auto failed = std::count_if(cases.begin(), cases.end(), [&](const Case &c) {
    return !runcase(argv[i], c, opt, argv + i + 1);
  });
  std::cout << cases.size() - failed << " of " << cases.size() << " cases passed in " << argv[i];
  if (left > 0) std::cout << ", " << left << " left out";
  std::cout << "\n";
  return failed == 0 ? 0 : 1;
}
