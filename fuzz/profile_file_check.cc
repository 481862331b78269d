/*
 * Splits the input into a file text and a value, and records what a small grid of section and key
 * names reads from that text. It then sets one key, serialises, parses the result afresh and reads
 * the grid again, so a change that spilled into a neighbouring key shows up. A value that cannot
 * be stored ends the check early, once the file is seen to be unchanged.
 */
#include "fuzz/profile_file_check.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile_file.h"

namespace mindwick {
namespace {

void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "profile file check failed: %s\n", what);
    std::abort();
  }
}

// The first two names differ only in case and count as one section; the comparison at the end
// depends on their being at indexes 0 and 1.
constexpr const char* kSections[] = {"General", "GENERAL", "Other", "x"};
constexpr const char* kKeys[] = {"BGColor",   "SleepInterval", "PlaySoundFile",
                                 "SoundFile", "HelpFile",      "a"};

}  // namespace

void ProfileFileCheck(const uint8_t* data, size_t size) {
  // The first byte chooses how many of the last bytes are the value to set;
  // the rest is the file.
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  size_t value_len = 0;
  if (!bytes.empty()) {
    // A first byte of 70 gives 70 % 64 = 6, so the last six bytes become the value. If only three
    // bytes remain, the clamp below makes it three and the file text is empty.
    value_len = static_cast<unsigned char>(bytes.front()) % 64;
    bytes.remove_prefix(1);
  }
  if (value_len > bytes.size()) value_len = bytes.size();
  const std::string_view value = bytes.substr(bytes.size() - value_len);
  const std::string_view text = bytes.substr(0, bytes.size() - value_len);

  ProfileFile profile = ProfileFile::Parse(text);
  Require(profile.Serialize() == text, "serialising an untouched file changes it");

  std::optional<std::string> before[std::size(kSections)][std::size(kKeys)];
  for (size_t s = 0; s < std::size(kSections); ++s) {
    for (size_t k = 0; k < std::size(kKeys); ++k) {
      before[s][k] = profile.Get(kSections[s], kKeys[k]);
      if (before[s][k]) {
        Require(before[s][k]->find('\0') == std::string::npos, "a value holds a NUL");
        Require(before[s][k]->size() <= text.size(), "a value is longer than the file");
      }
      // The result is dropped on purpose: the call just drives number parsing over arbitrary text.
      profile.GetInt(kSections[s], kKeys[k], 7);
      Require(profile.GetString(kSections[s], kKeys[k], "", 127).size() <= 127,
              "GetString ignores its limit");
    }
  }

  // The length 3 is needed because the set contains a NUL, which would otherwise end the literal
  // early.
  const bool storable = value.find_first_of(std::string_view("\r\n\0", 3)) == value.npos;
  const bool set = profile.Set("General", "SoundFile", value);
  Require(set == storable, "Set accepts a line break or refuses a plain value");
  if (!set) {
    Require(profile.Serialize() == text, "a refused Set changed the file");
    return;
  }
  const ProfileFile reread = ProfileFile::Parse(profile.Serialize());
  Require(reread.Get("General", "SoundFile") == std::string(value), "the set value reads back");
  for (size_t s = 0; s < std::size(kSections); ++s) {
    for (size_t k = 0; k < std::size(kKeys); ++k) {
      // Both spellings of General reach the key that was set, so both are skipped; SoundFile in
      // the other sections is still compared.
      const bool same_key = (s <= 1 && std::string_view(kKeys[k]) == "SoundFile");
      if (same_key) continue;
      // These are optionals, so a key that was absent must still be absent, not merely empty.
      Require(reread.Get(kSections[s], kKeys[k]) == before[s][k], "Set changed another key");
    }
  }
}

}  // namespace mindwick
