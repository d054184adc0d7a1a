// Plays the Windows program at a console of its own, as a user at a console
// would meet it, for what the unit test can only play through the table of
// calls: the console's modes, a long line, Ctrl-Z, Ctrl-C and Ctrl-Break, the
// console as the wrong side of standard input or output, output to a file
// with standard error the console, the two-code keys of the wait, a closed
// pipe and UTF-16 input that text mode would cut.
//
//   atconsole STUDENTS NORECORDS
//
// NORECORDS is the build whose insertions all fail and wait for a key. Each
// check prints one line, "ok" or "FAILED"; under wine, those that wine plays
// otherwise than Windows does are not run, each with a line "wine cannot
// show". Any failure ends the run with status 1.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr SHORT kWidth = 120;  // columns of the console's screen buffer
constexpr SHORT kHeight = 400;
constexpr DWORD kCtrlCExit = 0xC000013A;  // STATUS_CONTROL_C_EXIT
// The menu's prompt as the screen shows it, without the blank after it.
constexpr const char *kPrompt = "Pleas select a prosses :";

std::wstring students;
std::wstring norecords;
HANDLE conin;
HANDLE conout;

std::wstring widen(const std::string &text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                  wide.data(), static_cast<int>(wide.size())));
  return wide;
}
std::string narrow(const std::wstring &wide) {
  std::string text(wide.size() * 3, '\0');
  text.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                  text.data(), static_cast<int>(text.size()), nullptr, nullptr));
  return text;
}

HANDLE inheritable(const wchar_t *path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  return CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, creation,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A temporary file of the given bytes, for a program's standard input,
// error or output.
struct tempfile {
  std::wstring path;
  HANDLE handle;
  explicit tempfile(const std::string &bytes = "") {
    wchar_t dir[MAX_PATH];
    wchar_t name[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    GetTempFileNameW(dir, L"stu", 0, name);
    path = name;
    handle = inheritable(name, GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
    DWORD done = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
    SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
  }
  ~tempfile() {
    CloseHandle(handle);
    DeleteFileW(path.c_str());
  }
  tempfile(const tempfile &) = delete;
  tempfile &operator=(const tempfile &) = delete;
  // What the file holds, read through a handle of its own, so that the
  // position of the program's handle stays where the program left it.
  std::string text() const {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::string all;
    char buf[4096];
    DWORD got = 0;
    while (ReadFile(file, buf, sizeof buf, &got, nullptr) && got > 0) all.append(buf, got);
    CloseHandle(file);
    return all;
  }
};

// The console's screen, each row without its trailing blanks.
std::string screen() {
  std::wstring all;
  std::wstring row(kWidth, L' ');
  for (SHORT y = 0; y < kHeight; ++y) {
    DWORD got = 0;
    ReadConsoleOutputCharacterW(conout, row.data(), kWidth, COORD{0, y}, &got);
    all += row.substr(0, row.find_last_not_of(L' ') + 1) + L"\n";
  }
  return narrow(all.substr(0, all.find_last_not_of(L'\n') + 1));
}

int count(const std::string &text, const std::string &part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Waits up to 30 s, wine being slow to start a program, for part to be
// shown times times.
bool shows(const std::string &part, int times = 1) {
  for (int i = 0; i < 600; ++i) {
    if (count(screen(), part) >= times) return true;
    Sleep(50);
  }
  return false;
}

void clearscreen() {
  DWORD done = 0;
  FillConsoleOutputCharacterW(conout, L' ', kWidth * kHeight, COORD{0, 0}, &done);
  SetConsoleCursorPosition(conout, COORD{0, 0});
  FlushConsoleInputBuffer(conin);
}

// Presses and lets go of the key with the virtual code key and the scan
// code scan, which _getch reads for the keys that give no character.
void press(WORD key, WORD scan, wchar_t c, DWORD state) {
  INPUT_RECORD records[2]{};
  for (int i = 0; i < 2; ++i) {
    records[i].EventType = KEY_EVENT;
    KEY_EVENT_RECORD &k = records[i].Event.KeyEvent;
    k.bKeyDown = i == 0;
    k.wRepeatCount = 1;
    k.wVirtualKeyCode = key;
    k.wVirtualScanCode = scan;
    k.uChar.UnicodeChar = c;
    k.dwControlKeyState = state;
  }
  DWORD done = 0;
  WriteConsoleInputW(conin, records, 2, &done);
}

// Types text at the console, a CR as Enter and U+001A as Ctrl-Z.
void type(const std::string &text) {
  for (wchar_t c : widen(text)) {
    if (c == L'\r') {
      press(VK_RETURN, 0x1C, c, 0);
    } else if (c == 0x1A) {
      press('Z', 0x2C, c, LEFT_CTRL_PRESSED);
    } else {
      const SHORT scan = c < 0x80 ? VkKeyScanW(c) : SHORT{-1};
      const WORD key = scan == -1 ? 0 : static_cast<WORD>(scan & 0xFF);
      press(key, static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), c, 0);
    }
  }
}

// A run of program at the console, with its standard files; those not given
// are the console's.
struct run {
  PROCESS_INFORMATION pi{};
  bool started = false;
  run(const std::wstring &program, HANDLE in, HANDLE out, HANDLE err, DWORD flags = 0) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = in != nullptr ? in : conin;
    si.hStdOutput = out != nullptr ? out : conout;
    si.hStdError = err != nullptr ? err : conout;
    std::wstring line = L"\"" + program + L"\"";
    started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, flags, nullptr,
                             nullptr, &si, &pi) != 0;
  }
  ~run() {
    if (!started) return;
    if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  run(const run &) = delete;
  run &operator=(const run &) = delete;
  // The exit status, or -1 if the run has not ended within 30 s.
  long long status() const {
    if (!started || WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    return code;
  }
};

// What a check found wrong, or "" when all was right.
using check = std::function<std::string()>;

std::string expectstatus(const run &r, long long status) {
  const long long got = r.status();
  if (got == status) return "";
  return "exit status " + std::to_string(got) + ", not " + std::to_string(status) +
         "; the screen:\n" + screen();
}

// The console's mode with echo, whole lines and Ctrl-C off, as an earlier
// program may leave it; the mode then read back.
DWORD modesoff() {
  SetConsoleMode(conin, ENABLE_EXTENDED_FLAGS);
  DWORD mode = 0;
  GetConsoleMode(conin, &mode);
  return mode;
}

std::string modes() {
  const DWORD before = modesoff();
  tempfile err;
  run r(students, nullptr, nullptr, err.handle);
  if (!shows(kPrompt)) return "no menu:\n" + screen();
  type("3\r");
  if (!shows(kPrompt, 2)) return "no second menu:\n" + screen();
  if (count(screen(), kPrompt + std::string(" 3")) != 1)
    return "the 3 typed is not shown:\n" + screen();
  type("5\r");
  if (std::string wrong = expectstatus(r, 1); !wrong.empty()) return wrong;
  DWORD after = 0;
  GetConsoleMode(conin, &after);
  if (after != before)
    return "mode " + std::to_string(after) + " after, " + std::to_string(before) + " before";
  return "";
}

std::string longline() {
  run r(students, nullptr, nullptr, nullptr);
  if (!shows(kPrompt)) return "no menu:\n" + screen();
  type("1 " + std::string(8000, 'a') + " 12 17.5\r3\r");
  if (!shows(std::string(19, 'a') + " / 12 // 17.5")) return "not listed:\n" + screen();
  type("5\r");
  return expectstatus(r, 1);
}

std::string ctrlz() {
  run r(students, nullptr, nullptr, nullptr);
  if (!shows(kPrompt)) return "no menu:\n" + screen();
  type("\x1A\r");
  return expectstatus(r, 1);
}

// Standard error, which must stay empty, and the status of a run of the
// program ended by the console event sent with send once the menu is shown.
// The console's mode is put back as found by then.
std::string ctrlevent(DWORD flags, const std::function<void(const run &)> &send) {
  const DWORD before = modesoff();
  tempfile err;
  run r(students, nullptr, nullptr, err.handle, flags);
  if (!shows(kPrompt)) return "no menu:\n" + screen();
  send(r);
  if (std::string wrong = expectstatus(r, kCtrlCExit); !wrong.empty()) return wrong;
  if (!err.text().empty()) return "standard error: " + err.text();
  DWORD after = 0;
  GetConsoleMode(conin, &after);
  return after == before
             ? ""
             : "mode " + std::to_string(after) + " after, " + std::to_string(before) + " before";
}

std::string ctrlc() {
  return ctrlevent(0, [](const run &) { GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0); });
}

std::string ctrlbreak() {
  return ctrlevent(CREATE_NEW_PROCESS_GROUP, [](const run &r) {
    GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, r.pi.dwProcessId);
  });
}

// A program started in a group of its own ignores Ctrl-C.
std::string ctrlcignored() {
  tempfile err;
  run r(students, nullptr, nullptr, err.handle, CREATE_NEW_PROCESS_GROUP);
  if (!shows(kPrompt)) return "no menu:\n" + screen();
  GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
  Sleep(500);
  type("3\r");
  if (!shows(kPrompt, 2)) {
    return "no menu after Ctrl-C; exit status " + std::to_string(r.status()) +
           ", standard error: " + err.text() + "; the screen:\n" + screen();
  }
  type("5\r");
  if (std::string wrong = expectstatus(r, 1); !wrong.empty()) return wrong;
  return err.text().empty() ? "" : "standard error: " + err.text();
}

// A run with standard input and output as given ends with status 2 and one
// line that begins with said on standard error.
std::string fails(HANDLE in, HANDLE out, const std::string &said) {
  tempfile err;
  run r(students, in, out, err.handle);
  if (std::string wrong = expectstatus(r, 2); !wrong.empty()) return wrong;
  const std::string text = err.text();
  // said is the whole line, or its start before the system's message.
  const bool whole = said.back() != ' ';
  const std::size_t end = text.find("\r\n");
  const bool right = text.rfind(said, 0) == 0 && end == text.size() - 2 &&
                     (whole ? end == said.size() : end > said.size());
  return right ? "" : "standard error: " + text;
}

// The screen's handle, which a console read fails on, and whose mode the
// program changes as it would the keyboard's, is left as found.
std::string readconout() {
  HANDLE out = inheritable(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  DWORD before = 0;
  GetConsoleMode(out, &before);
  tempfile file;
  std::string wrong = fails(out, file.handle, "students: cannot read the input: ");
  DWORD after = 0;
  GetConsoleMode(out, &after);
  CloseHandle(out);
  if (wrong.empty() && after != before) {
    wrong = "the screen's mode " + std::to_string(after) + " after, " + std::to_string(before) +
            " before";
  }
  return wrong;
}

std::string writeconin() {
  HANDLE in = inheritable(L"CONIN$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  std::string wrong = fails(nullptr, in, "students: cannot write the output: ");
  CloseHandle(in);
  return wrong;
}

std::string closedpipe() {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  CreatePipe(&reader, &writer, &sa, 0);
  CloseHandle(reader);
  std::string wrong = fails(nullptr, writer, "students: cannot write the output: Broken pipe");
  CloseHandle(writer);
  return wrong;
}

std::string outputtofile() {
  tempfile out;
  run r(students, nullptr, out.handle, nullptr);
  for (int i = 0; i < 600 && count(out.text(), kPrompt) == 0; ++i) Sleep(50);
  type("5\r");
  if (std::string wrong = expectstatus(r, 1); !wrong.empty()) return wrong;
  if (count(out.text(), kPrompt) != 1) return "the file holds: " + out.text();
  return count(screen(), kPrompt) == 0 ? "" : "the menu is at the console:\n" + screen();
}

// A key with no character: its virtual code, the scan code from which
// _getch gives its two codes, and whether it is one of the keys that give
// 0xE0 first.
struct key {
  WORD code;
  WORD scan;
  DWORD state;
};

// Each of the keys ends one wait for a key, of the four failed insertions
// in turn, and the fifth waits for a key of its own.
std::string onekeyeach(const std::vector<key> &keys) {
  run r(norecords, nullptr, nullptr, nullptr);
  if (!shows(kPrompt)) return "no menu:\n" + screen();
  type("1 1 1 1 1 5\r");
  int failures = 1;
  for (const key &k : keys) {
    if (!shows(" Failed!!!", failures)) return "no failure:\n" + screen();
    Sleep(500);
    if (count(screen(), " Failed!!!") != failures) return "a key ended two waits:\n" + screen();
    press(k.code, k.scan, 0, k.state);
    ++failures;
  }
  if (!shows(" Failed!!!", failures)) return "no last failure:\n" + screen();
  press('X', 0x2D, L'x', 0);
  return expectstatus(r, 1);
}

std::string functionkeys() {
  return onekeyeach({{VK_F1, 0x3B, 0}, {VK_F10, 0x44, 0}, {VK_F11, 0x57, 0}, {VK_F12, 0x58, 0}});
}

std::string arrows() {
  return onekeyeach({{VK_UP, 0x48, ENHANCED_KEY},
                     {VK_DOWN, 0x50, ENHANCED_KEY},
                     {VK_LEFT, 0x4B, ENHANCED_KEY},
                     {VK_RIGHT, 0x4D, ENHANCED_KEY}});
}

std::string utf16() {
  const std::u16string typed = u"\uFEFF1 \u011Amil 7 2.5\r\n3\r\n5\r\n";
  tempfile in(std::string(reinterpret_cast<const char *>(typed.data()), typed.size() * 2));
  tempfile out;
  run r(students, in.handle, out.handle, nullptr);
  if (std::string wrong = expectstatus(r, 1); !wrong.empty()) return wrong;
  return count(out.text(), "\xC4\x9Amil / 7 // 2.5") == 1 ? "" : "output: " + out.text();
}

struct named {
  const char *what;
  bool wineshows;  // wine plays it as Windows does; else it is not run there
  check test;
};

bool underwine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// A console of its own, as large as every check needs, which Ctrl-C and
// Ctrl-Break sent to it do not end. On Windows a new one, so that Ctrl-C
// reaches no process but those started here; wine, which cannot make a new
// console without a display, is given the console of a terminal.
void openconsole(bool wine) {
  if (!wine) {
    FreeConsole();
    AllocConsole();
  }
  // Ctrl-C taken, not ignored, as the programs started here inherit it.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler([](DWORD) -> BOOL { return TRUE; }, TRUE);
  conin = inheritable(L"CONIN$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  conout = inheritable(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  SetConsoleScreenBufferSize(conout, COORD{kWidth, kHeight});
  SetConsoleOutputCP(CP_UTF8);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: atconsole STUDENTS NORECORDS\n");
    return 2;
  }
  students = widen(argv[1]);
  norecords = widen(argv[2]);
  const bool wine = underwine();
  openconsole(wine);
  const named checks[] = {
      {"echo, whole lines and Ctrl-C on for the read, the mode as found after", true, modes},
      {"a line of 8000 characters", true, longline},
      {"Ctrl-Z then Enter ends the input", true, ctrlz},
      {"Ctrl-C at the prompt ends the run as Ctrl-C does, the mode as found", false, ctrlc},
      {"Ctrl-Break at the prompt ends the run as Ctrl-C does, the mode as found", false, ctrlbreak},
      {"with Ctrl-C ignored, lines after it are read", true, ctrlcignored},
      {"standard input the console's screen: a failed read", true, readconout},
      {"standard output the console's keyboard: a failed write", true, writeconin},
      {"output to a file, standard error the console", true, outputtofile},
      {"the arrows, 0xE0 and a code from _getch, each end one wait", true, arrows},
      // Wine's _getch ignores the function keys.
      {"F1, F10, F11 and F12 each end one wait", false, functionkeys},
      {"a pipe with no reader: Broken pipe", true, closedpipe},
      {"UTF-16 input with a unit 1A 01: listed whole", true, utf16},
  };
  int failed = 0;
  for (const named &c : checks) {
    if (wine && !c.wineshows) {
      std::printf("atconsole: wine cannot show: %s\n", c.what);
      continue;
    }
    clearscreen();
    const std::string wrong = c.test();
    std::printf("atconsole: %s: %s%s%s\n", wrong.empty() ? "ok" : "FAILED", c.what,
                wrong.empty() ? "" : ": ", wrong.c_str());
    std::fflush(stdout);
    if (!wrong.empty()) ++failed;
  }
  return failed == 0 ? 0 : 1;
}
