// The console on Windows: a console read and written in UTF-16, standard
// input and output redirected to files or pipes read and written in text
// mode, and the key press read with _getch. In this order: the table of
// calls; failures told with the system's message; the console's mode as
// found and the handler that puts it back; consolewriter; then
// consolereader, and the platform's functions that console.h declares.

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "encoding.h"
#include "winapi.h"

winapi api = {GetStdHandle, GetConsoleMode, SetConsoleMode, SetConsoleCtrlHandler,
              ReadConsoleW, WriteConsoleW,  _getch,         _read,
              _write,       _setmode};

namespace {

// Ends the run as endrun does, with the system's own message for error.
[[noreturn]] void failedsystem(const char *what, DWORD error) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text, nullptr);
  // The message ends with a full stop and a line end, which the line has
  // of its own.
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' ||
                        text[length - 1] == '.' || text[length - 1] == ' '))
    --length;
  text[length] = '\0';
  if (length == 0) (void)std::snprintf(text, sizeof text, "system error %lu", error);
  endrun(what, text);
}

// The console's input mode as the program found it, to be put back however
// the run ends.
struct foundmode {
  HANDLE console = nullptr;  // the console whose mode was changed, or none
  DWORD mode = 0;
  void putback() const {
    if (console != nullptr) api.setconsolemode(console, mode);
  }
};
foundmode found;

// Ctrl-C, Ctrl-Break and the closing of the console end the program by the
// handler after this one, the system's; the console's mode is put back
// first.
BOOL WINAPI putbackmode(DWORD /*event*/) {
  found.putback();
  return FALSE;
}

// Standard output written to the console as UTF-16. A character cut at the
// end of a write waits for the rest of it; one still cut when the run ends
// shows as U+FFFD. The room for the UTF-16 is taken when the console opens,
// and a write takes no more memory, going out in pieces that fit: once
// memory has run out, " Failed!!!" must still be shown.
class consolewriter {
 public:
  explicit consolewriter(HANDLE console) : console_(console) { room_.reserve(kRoom); }
  ~consolewriter() {
    room_.clear();
    text_.finish(room_);
    show();
  }
  consolewriter(const consolewriter &) = delete;
  consolewriter &operator=(const consolewriter &) = delete;

  void write(const char *bytes, std::size_t size) {
    for (std::size_t at = 0; at < size; at += kPiece) {
      room_.clear();
      text_.add(std::string_view(bytes + at, std::min(kPiece, size - at)), room_);
      show();
    }
  }

 private:
  // The most bytes turned into UTF-16 at once. A byte gives at most three
  // units, U+FFFD for a character that it cuts short and then CR LF, so a
  // piece fits the room.
  static constexpr std::size_t kPiece = 4096;
  static constexpr std::size_t kRoom = 3 * kPiece;

  // Writes the room's text whole. A write that fails ends the run.
  void show() {
    const char16_t *at = room_.data();
    auto left = static_cast<DWORD>(room_.size());
    while (left > 0) {
      DWORD done = 0;
      if (api.writeconsolew(console_, at, left, &done, nullptr) == 0) {
        failedsystem("write the output", GetLastError());
      }
      if (done == 0) failedsystem("write the output", ERROR_WRITE_FAULT);
      at += done;
      left -= done;
    }
  }

  HANDLE console_;
  utf8toutf16 text_;     // what turns the program's UTF-8 into UTF-16
  std::u16string room_;  // the UTF-16 of one piece, within the room reserved
};

bool isconsole(HANDLE handle) {
  DWORD mode = 0;
  return api.getconsolemode(handle, &mode) != 0;
}

// Whether the system's error says a pipe's other end has gone. The C
// library reads ERROR_NO_DATA, which Windows gives for a pipe whose reader
// has gone, as EINVAL; wine gives ERROR_PIPE_NOT_CONNECTED.
bool closedpipe(unsigned long error) {
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
}

// The most that _read and _write are given at once.
constexpr unsigned kMost = 1U << 30;
unsigned clamp(std::size_t size) { return size < kMost ? static_cast<unsigned>(size) : kMost; }

// Standard input and output where they are consoles, made by openconsole
// and gone after the streams above them, when the run ends.
std::optional<consolereader> reader;
std::optional<consolewriter> writer;

}  // namespace

consolereader::consolereader(HANDLE console) : console_(console) {
  DWORD mode = 0;
  if (api.getconsolemode(console_, &mode) == 0) return;
  found = {console_, mode};
  api.setconsolectrlhandler(putbackmode, TRUE);
  api.setconsolemode(console_,
                     mode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
}

consolereader::~consolereader() {
  api.setconsolectrlhandler(putbackmode, FALSE);
  found.putback();
  found = {};
}

long consolereader::read(char *buf, std::size_t size) {
  while (bytes_.empty() && !over_) readconsole();
  const std::size_t given = bytes_.copy(buf, size);
  bytes_.erase(0, given);
  return static_cast<long>(given);
}

void consolereader::readconsole() {
  DWORD got = 0;
  SetLastError(ERROR_SUCCESS);
  if (api.readconsolew(console_, wide_, kconsoleline, &got, nullptr) == 0) {
    failedsystem("read the input", GetLastError());
  }
  // Ctrl-C and Ctrl-Break cut the read short: it succeeds with nothing
  // read and says the operation was aborted. The console's own handler
  // ends the program for them, as it ends any console program; until it
  // does, or if the parent had Ctrl-C ignored, the read is made again,
  // never taken for the end of input.
  if (got == 0 && GetLastError() == ERROR_OPERATION_ABORTED) return;
  if (got == 0) {
    text_.finish(bytes_);
    over_ = true;
    return;
  }
  text_.add(std::u16string(wide_, wide_ + got), bytes_);
  over_ = text_.ended();
}

void openconsole() {
  const HANDLE in = api.getstdhandle(STD_INPUT_HANDLE);
  const HANDLE out = api.getstdhandle(STD_OUTPUT_HANDLE);
  if (isconsole(in)) reader.emplace(in);
  if (isconsole(out)) writer.emplace(out);
}

void closeconsole() { found.putback(); }

bool stdoutterminal() { return writer.has_value(); }
bool stdinconsole() { return reader.has_value(); }

// Arrows, Home, Del and the function keys give _getch two codes, 0 or 0xE0
// and then the key's own: both are one key.
void waitkey() {
  const int code = api.getch();
  if (code == 0 || code == 0xE0) api.getch();
}

// Text mode: CR LF is read as LF, a Ctrl-Z ends the input, and each LF is
// written as CR LF.
void binarystdin() { api.setmode(0, _O_BINARY); }

long readstdin(char *buf, std::size_t size) {
  if (reader) return reader->read(buf, size);
  return api.read(0, buf, clamp(size));
}

long writestdout(const char *buf, std::size_t size) {
  if (writer) {
    writer->write(buf, size);
    return static_cast<long>(size);
  }
  const int done = api.write(1, buf, clamp(size));
  if (done < 0 && closedpipe(_doserrno)) errno = EPIPE;
  return done;
}
