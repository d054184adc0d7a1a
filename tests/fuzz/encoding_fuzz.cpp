// Fuzzes the conversions between UTF-8 and UTF-16 in-process: random bytes
// as UTF-8 output and as UTF-16 input, each cut into random chunks.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "encoding.h"

namespace {

// Chunk lengths drawn from a seed, so that one input always splits alike.
class chunker {
 public:
  explicit chunker(std::uint32_t seed) : state_(seed | 1) {}
  std::size_t next(std::size_t left) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return left == 0 ? 0 : 1 + state_ % left;
  }

 private:
  std::uint32_t state_;
};

std::u16string shown(const std::string &bytes, std::uint32_t seed) {
  utf8toutf16 output;
  std::u16string text;
  chunker cut(seed);
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t n = cut.next(bytes.size() - at);
    output.add(std::string_view(bytes).substr(at, n), text);
    at += n;
  }
  output.finish(text);
  return text;
}

std::string read(const std::u16string &text, std::uint32_t seed) {
  utf16toutf8 input;
  std::string bytes;
  chunker cut(seed);
  for (std::size_t at = 0; at < text.size() && !input.ended();) {
    std::size_t n = cut.next(text.size() - at);
    input.add(std::u16string_view(text).substr(at, n), bytes);
    at += n;
  }
  if (!input.ended()) input.finish(bytes);
  return bytes;
}

void check(bool ok) {
  if (!ok) std::abort();
}

// No surrogate stands without its other half.
bool paired(const std::u16string &text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool high = text[i] >= 0xD800 && text[i] <= 0xDBFF;
    bool low = text[i] >= 0xDC00 && text[i] <= 0xDFFF;
    if (low) return false;
    if (high && (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF))
      return false;
    if (high) ++i;
  }
  return true;
}

std::size_t replacements(const std::u16string &text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\uFFFD'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t seed = data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t{data[3]} << 24;
  const std::string bytes(reinterpret_cast<const char *>(data + 4), size - 4);

  // Output: the same whatever the chunks, surrogates always paired, and
  // read back by the console as the bytes it came from where they were valid.
  const std::u16string text = shown(bytes, 0);
  check(shown(bytes, seed) == text);
  check(paired(text));
  // A Ctrl-Z would end the reading back.
  if (bytes.find('\x1A') == std::string::npos) {
    const std::string back = read(text, seed);
    check(shown(back, 0) == text);
    std::size_t given = 0;
    for (std::size_t at = bytes.find("\xEF\xBF\xBD"); at != std::string::npos;
         at = bytes.find("\xEF\xBF\xBD", at + 1))
      ++given;
    if (replacements(text) == given) check(back == bytes);
  }

  // Input: UTF-16 units of the same data, the same whatever the chunks, and
  // its UTF-8 valid: shown again with no replacement but for lone surrogates.
  std::u16string units;
  std::size_t surrogates = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
    surrogates += units.back() >= 0xD800 && units.back() <= 0xDFFF;
  }
  const std::string utf8 = read(units, 0);
  check(read(units, seed) == utf8);
  check(replacements(shown(utf8, seed)) <= replacements(units) + surrogates);
  return 0;
}
