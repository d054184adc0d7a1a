// The Windows console file against a console, a keyboard and files played
// through its table of system calls: what the program reads from a console
// and how it leaves the console's mode, the keys that end a wait, standard
// output when only standard error is a console, a closed pipe, and UTF-16
// redirected input that text mode would cut. Allocations are counted
// (countednew), as writing to the console takes no memory.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "console.h"
#include "countednew.h"
#include "encoding.h"
#include "streams.h"
#include "winapi.h"

namespace {

// The handles that the played standard files have: any value serves, as
// only the table's calls see them.
HANDLE const kIn = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x10));
HANDLE const kOut = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x20));
HANDLE const kErr = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x30));

// One call of ReadConsoleW: what it returns, the error it leaves and the
// text it gives. Of a typed line longer than the read has room for, the
// console keeps what fits with CR LF after it, as Windows' console does.
struct consoleread {
  BOOL result;
  DWORD error;
  std::u16string text;
};

// The played console and files.
struct played {
  std::vector<HANDLE> consoles;        // the handles that are consoles
  DWORD mode = 0;                      // the console's input mode
  bool tellmode = false;               // each mode set is told on standard error
  PHANDLER_ROUTINE handler = nullptr;  // the handler of Ctrl-C added last
  std::deque<consoleread> reads;       // what the console's reads give, in turn
  bool modeon = true;                  // every read found echo, lines and Ctrl-C on
  std::u16string shown;                // written to the console
  DWORD writeerror = 0;                // the error of every console write, or 0
  bool writesnone = false;             // every console write succeeds with nothing written
  int nothings = 0;                    // calls that gave nothing: the end, or no write
  std::deque<int> keys;                // the codes _getch gives, in turn
  std::string in;                      // redirected standard input, not yet read
  bool binary = false;                 // standard input is read in binary mode
  std::string out;                     // written to redirected standard output
  DWORD outerror = 0;                  // the system's error of every _write, or 0
};
played fake;

// The type of ReadConsoleW's last argument, which the SDKs declare
// differently.
template <typename R, typename A, typename B, typename C, typename D, typename E>
E fifth(R(WINAPI *)(A, B, C, D, E));
using readcontrol = decltype(fifth(&ReadConsoleW));

// The calls of the table, played.
namespace play {

// Counts a call that gives nothing: a thousand of them are a loop that
// would never end, which a throw ends instead.
void nothing() {
  if (++fake.nothings == 1000) throw std::runtime_error("called 1000 times for nothing: a loop");
}

HANDLE WINAPI getstdhandle(DWORD which) {
  if (which == STD_INPUT_HANDLE) return kIn;
  return which == STD_OUTPUT_HANDLE ? kOut : kErr;
}
bool isconsole(HANDLE handle) {
  for (HANDLE console : fake.consoles)
    if (console == handle) return true;
  return false;
}
BOOL WINAPI getconsolemode(HANDLE handle, LPDWORD mode) {
  if (!isconsole(handle)) return FALSE;
  *mode = fake.mode;
  return TRUE;
}
BOOL WINAPI setconsolemode(HANDLE, DWORD mode) {
  fake.mode = mode;
  if (fake.tellmode) (void)std::fprintf(stderr, "mode %lu\n", mode);
  return TRUE;
}
BOOL WINAPI setconsolectrlhandler(PHANDLER_ROUTINE handler, BOOL add) {
  if (add != 0) fake.handler = handler;
  return TRUE;
}
BOOL WINAPI readconsolew(HANDLE, LPVOID buf, DWORD size, LPDWORD got, readcontrol) {
  const DWORD on = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT;
  if ((fake.mode & on) != on) fake.modeon = false;
  *got = 0;
  // The end of the console's input, which leaves the last error as it was.
  if (fake.reads.empty()) {
    nothing();
    return TRUE;
  }
  consoleread read = fake.reads.front();
  fake.reads.pop_front();
  if (read.text.size() > size) read.text = read.text.substr(0, size - 2) + u"\r\n";
  std::copy(read.text.begin(), read.text.end(), static_cast<wchar_t *>(buf));
  *got = static_cast<DWORD>(read.text.size());
  SetLastError(read.error);
  return read.result;
}
BOOL WINAPI writeconsolew(HANDLE, const VOID *text, DWORD size, LPDWORD done, LPVOID) {
  if (fake.writeerror != 0) {
    SetLastError(fake.writeerror);
    return FALSE;
  }
  if (fake.writesnone) {
    nothing();
    *done = 0;
    return TRUE;
  }
  // Appended as a pointer and a size, which takes no memory within the
  // room reserved.
  fake.shown.append(static_cast<const char16_t *>(text), size);
  *done = size;
  return TRUE;
}
int getch() {
  if (fake.keys.empty()) return 'q';  // any key, once the played ones are used
  const int code = fake.keys.front();
  fake.keys.pop_front();
  return code;
}
// In text mode, as the C library reads it: CR LF is LF, and a byte 0x1A
// ends the input.
int read(int fd, void *buf, unsigned size) {
  if (fd != 0) return -1;
  auto *to = static_cast<char *>(buf);
  unsigned n = 0;
  while (n < size && !fake.in.empty()) {
    if (!fake.binary && fake.in[0] == '\x1a') break;
    if (!fake.binary && fake.in.compare(0, 2, "\r\n") == 0) fake.in.erase(0, 1);
    to[n++] = fake.in[0];
    fake.in.erase(0, 1);
  }
  return static_cast<int>(n);
}
int write(int fd, const void *buf, unsigned size) {
  if (fd != 1) return -1;
  if (fake.outerror != 0) {
    errno = EINVAL;
    _doserrno = fake.outerror;
    return -1;
  }
  fake.out.append(static_cast<const char *>(buf), size);
  return static_cast<int>(size);
}
int setmode(int fd, int mode) {
  const int old = fake.binary ? _O_BINARY : _O_TEXT;
  if (fd == 0) fake.binary = (mode == _O_BINARY);
  return old;
}

}  // namespace play

// Every call played, by a console on standard input and error only.
class Winconsole : public testing::Test {
 protected:
  void SetUp() override {
    fake = played{};
    fake.consoles = {kIn, kErr};
    api = {
        play::getstdhandle, play::getconsolemode, play::setconsolemode, play::setconsolectrlhandler,
        play::readconsolew, play::writeconsolew,  play::getch,          play::read,
        play::write,        play::setmode};
  }
  void TearDown() override { api = real_; }

 private:
  winapi real_ = api;
};

// All that a buffer gives, to its end.
std::string readall(std::streambuf *buf) {
  std::istream in(buf);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// All that the console reader gives, to the end of input.
std::string readall(consolereader &in) {
  std::string all;
  char buf[100];
  for (long got; (got = in.read(buf, sizeof buf)) > 0;)
    all.append(buf, static_cast<std::size_t>(got));
  return all;
}

// All that a new reader of the played console gives.
std::string readconsole() {
  consolereader in(kIn);
  return readall(in);
}

// The system's own message for error, as one line without its full stop.
std::string message(DWORD error) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text, nullptr);
  while (length > 0 && std::strchr("\r\n. ", text[length - 1]) != nullptr) --length;
  return {text, length};
}

struct readcase {
  const char *what;
  std::vector<consoleread> reads;
  std::string read;        // what the program reads
  std::size_t unread = 0;  // reads left unmade, the console's for later
};

TEST_F(Winconsole, ReadsTheConsoleToItsEnd) {
  const std::u16string longline(8000, u'a');
  const readcase cases[] = {
      {"a line of 8000 characters", {{TRUE, 0, longline + u"\r\n"}}, std::string(8000, 'a') + "\n"},
      {"Ctrl-Z then Enter",
       {{TRUE, 0, u"1\r\n"}, {TRUE, 0, u"\x1A\r\n"}, {TRUE, 0, u"2\r\n"}},
       "1\n",
       1},
      {"the end with nothing pending", {{TRUE, 0, u"1\r\n"}}, "1\n"},
      {"the end with a CR pending", {{TRUE, 0, u"1\r"}}, "1\r"},
      {"the end with a high surrogate pending", {{TRUE, 0, u"1\xD83D"}}, "1\xEF\xBF\xBD"},
      {"Ctrl-C cutting a read short, then more lines",
       {{TRUE, 0, u"1\r\n"}, {TRUE, ERROR_OPERATION_ABORTED, u""}, {TRUE, 0, u"3\r\n"}},
       "1\n3\n"},
      // The read after it succeeds with nothing, and the error of the
      // aborted one still in place: the end, not another Ctrl-C.
      {"Ctrl-C cutting a read short, then the end",
       {{TRUE, 0, u"1\r\n"}, {TRUE, ERROR_OPERATION_ABORTED, u""}},
       "1\n"},
  };
  for (const readcase &c : cases) {
    SCOPED_TRACE(c.what);
    fake.reads.assign(c.reads.begin(), c.reads.end());
    EXPECT_EQ(readconsole(), c.read);
    EXPECT_EQ(fake.reads.size(), c.unread);
  }
}

// Echo, whole lines and Ctrl-C are on for every read, and the mode is put
// back as found once standard input is done with, or by Ctrl-C before the
// system's handler ends the run.
TEST_F(Winconsole, SetsTheModeForReadsAndPutsItBack) {
  const DWORD modes[] = {
      ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT,
      ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT,
      ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT,
      ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT,
      0,
      ENABLE_EXTENDED_FLAGS | ENABLE_QUICK_EDIT_MODE,
  };
  for (const DWORD mode : modes) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    fake.mode = mode;
    fake.modeon = true;
    fake.reads = {{TRUE, 0, u"1\r\n"}, {TRUE, 0, u"2\r\n"}};
    auto in = std::make_unique<consolereader>(kIn);
    EXPECT_EQ(readall(*in), "1\n2\n");
    EXPECT_TRUE(fake.modeon) << "a read with echo, lines or Ctrl-C off";
    const DWORD reading = fake.mode;
    ASSERT_NE(fake.handler, nullptr);
    EXPECT_FALSE(fake.handler(CTRL_C_EVENT)) << "Ctrl-C not passed on to end the run";
    EXPECT_EQ(fake.mode, mode) << "after Ctrl-C";
    fake.mode = reading;
    in.reset();
    EXPECT_EQ(fake.mode, mode) << "after the end of standard input";
  }
}

// A read that fails is a failure whatever its error, an aborted one too,
// which a read made again could meet for ever.
TEST_F(Winconsole, FailedReadEndsTheRunWithTheSystemsMessage) {
  for (const DWORD error : {ERROR_INVALID_HANDLE, ERROR_OPERATION_ABORTED}) {
    SCOPED_TRACE(testing::Message() << "error " << error);
    fake.reads = {{FALSE, error, u""}};
    EXPECT_EXIT(readconsole(), testing::ExitedWithCode(2),
                "^students: cannot read the input: " + message(error) + "\n$");
  }
}

// A write that fails ends the run, and so does one that succeeds with
// nothing written, which made again could write nothing for ever.
TEST_F(Winconsole, FailedWriteEndsTheRunWithTheSystemsMessage) {
  const struct {
    DWORD writeerror;  // of every console write, or 0
    bool writesnone;   // every console write writes nothing
    DWORD told;        // the error whose message is told
  } cases[] = {{ERROR_INVALID_HANDLE, false, ERROR_INVALID_HANDLE}, {0, true, ERROR_WRITE_FAULT}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "error " << c.told);
    fake.consoles = {kIn, kOut};
    fake.writeerror = c.writeerror;
    fake.writesnone = c.writesnone;
    EXPECT_EXIT(
        {
          openstreams();
          std::cout << "menu" << std::flush;
        },
        testing::ExitedWithCode(2),
        "^students: cannot write the output: " + message(c.told) + "\n$");
  }
}

// Writing to the console takes no memory once it is open, however long the
// write: it goes out in pieces that fit the room taken at the start, and a
// character cut between two pieces is shown whole. A run of line ends,
// two units each, and bytes that cut a character short, each shown as
// U+FFFD, fill the room the most.
TEST_F(Winconsole, WritesToTheConsoleWithoutTakingMemory) {
  fake.consoles = {kIn, kOut};
  std::string text(20000, '\n');
  while (text.size() < 120000) text += "a\xF0\x9F\x98\x80\n\xE0\n\xC3\xA9";
  utf8toutf16 converter;
  std::u16string whole;
  converter.add(text, whole);
  EXPECT_EXIT(
      {
        openconsole();
        fake.shown.reserve(whole.size());
        const std::size_t before = allocated;
        writestdout(text.data(), text.size());
        const std::size_t taken = allocated - before;
        const bool same = fake.shown == whole;
        const std::string said = std::to_string(taken) + " bytes taken";
        (void)std::fputs((same ? said : said + ", shown otherwise").c_str(), stderr);
        std::_Exit(taken == 0 && same ? 0 : 1);
      },
      testing::ExitedWithCode(0), "^0 bytes taken$");
}

// A run that ends at once with status 2, by a failed write to the console
// or to a pipe, first puts the console's input mode back as found.
TEST_F(Winconsole, EndingWithStatus2PutsTheModeBack) {
  struct endcase {
    std::vector<HANDLE> consoles;
    DWORD writeerror;  // of the console's writes
    DWORD outerror;    // of the file's writes
    std::string told;
  };
  const endcase cases[] = {
      {{kIn, kOut},
       ERROR_INVALID_HANDLE,
       0,
       "cannot write the output: " + message(ERROR_INVALID_HANDLE)},
      {{kIn, kErr}, 0, ERROR_NO_DATA, "cannot write the output: Broken pipe"},
  };
  for (const endcase &c : cases) {
    SCOPED_TRACE(c.told);
    fake.consoles = c.consoles;
    fake.writeerror = c.writeerror;
    fake.outerror = c.outerror;
    fake.mode = ENABLE_EXTENDED_FLAGS;
    EXPECT_EXIT(
        {
          openstreams();
          fake.tellmode = true;
          std::cout << "menu";
          flushoutput();
        },
        testing::ExitedWithCode(2), "^students: " + c.told + "\nmode 128\n$");
  }
}

// Standard output goes to the console only when it is one itself, whatever
// standard error is.
TEST_F(Winconsole, WritesToTheConsoleOnlyWhenOutputIsOne) {
  struct outcase {
    std::vector<HANDLE> consoles;
    bool file;  // the output goes to the file
  };
  const outcase cases[] = {{{kIn, kErr}, true}, {{kErr}, true}, {{kIn, kOut}, false}};
  for (const outcase &c : cases) {
    fake.consoles = c.consoles;
    // openstreams acts once in a run, so each case is a run of its own.
    EXPECT_EXIT(
        {
          openstreams();
          std::cout << "menu";
          flushoutput();
          const bool right = c.file ? fake.out == "menu" && fake.shown.empty()
                                    : fake.shown == u"menu" && fake.out.empty();
          std::_Exit(right ? 0 : 1);
        },
        testing::ExitedWithCode(0), "")
        << (c.file ? "the file" : "the console") << " did not get the output alone";
  }
}

// A pipe whose reader has gone is "Broken pipe", however Windows words it.
TEST_F(Winconsole, ClosedPipeIsABrokenPipe) {
  for (const DWORD error : {ERROR_NO_DATA, ERROR_BROKEN_PIPE}) {
    SCOPED_TRACE(testing::Message() << "error " << error);
    fake.outerror = error;
    EXPECT_EXIT(
        {
          stdoutput out(false);
          std::ostream(&out) << "menu";
          out.drain();
        },
        testing::ExitedWithCode(2), "^students: cannot write the output: Broken pipe\n$");
  }
}

// _getch gives two codes for the function keys and the arrows, the first 0
// or 0xE0: both are one key, and the key after them ends the next wait.
TEST_F(Winconsole, TwoCodeKeyEndsOneWait) {
  std::vector<int> codes;
  for (int f = 0x3B; f <= 0x44; ++f) codes.push_back(f);  // F1 to F10
  for (int code : {0x85, 0x86, 0x48, 0x50, 0x4B, 0x4D})   // F11, F12, the arrows
    codes.push_back(code);
  for (const int lead : {0, 0xE0}) {
    for (const int code : codes) {
      SCOPED_TRACE(testing::Message() << lead << " " << code);
      fake.keys = {lead, code, 'x', 'y'};
      waitkey();
      EXPECT_EQ(fake.keys, (std::deque<int>{'x', 'y'}));
      waitkey();
      EXPECT_EQ(fake.keys, (std::deque<int>{'y'}));
    }
  }
}

// UTF-16 after its mark is read in binary mode, so that a unit that holds
// the byte 0x1A, or 0D 0A across two units, is read as it is.
TEST_F(Winconsole, RedirectedUtf16IsReadWhole) {
  struct widecase {
    std::string bytes;  // after the mark FF FE
    std::string read;
  };
  const widecase cases[] = {
      {std::string("\x1A\x01m\0i\0l\0\r\0\n\0", 12), "\xC4\x9Amil\n"},  // Ěmil
      {std::string("\x0A\x0D\n\0", 4), "\xE0\xB4\x8A\n"},               // ഊ
  };
  for (const widecase &c : cases) {
    fake.in = "\xFF\xFE" + c.bytes;
    fake.binary = false;
    stdinput in(false);
    EXPECT_EQ(readall(&in), c.read);
  }
}

}  // namespace
