// The body of the profile-file fuzz target, shared with the test that
// replays its corpus: parses arbitrary bytes as a settings file and checks
// the unit's promises (serialising gives the bytes back; a set value reads
// back exactly and changes no other key), aborting when one is broken.
#ifndef MINDWICK_FUZZ_PROFILE_FILE_CHECK_H_
#define MINDWICK_FUZZ_PROFILE_FILE_CHECK_H_

#include <cstddef>
#include <cstdint>

namespace mindwick {

void ProfileFileCheck(const uint8_t* data, size_t size);

}  // namespace mindwick

#endif  // MINDWICK_FUZZ_PROFILE_FILE_CHECK_H_
