// The two paper-name tables: pairs of 16-bit words (string of a paper size, string naming the
// size with its paper source), ended by a pair of zeros.
#include "vantel_builds.h"

namespace vantel_test {
namespace {

struct PaperNameTable {
  WORD type;
  WORD id;
  size_t size_in_bytes;
  std::vector<uint16_t> words;
};

const std::vector<PaperNameTable> kTables = {
    {1030, 1020, 52,  // cassette 1
     {70, 50980, 263, 50981, 281, 50982, 284, 50983, 285, 50984, 306, 50985, 50070, 50986, 50263, 50999,
      50281, 50987, 50284, 50988, 50285, 50989, 50306, 50990, 0, 0}},
    {1031, 1021, 44,  // rear feed
     {8, 50991, 12, 50992, 305, 50979, 286, 50993, 262, 50994, 50008, 50995, 50012, 50996, 50305, 50978,
      50286, 50997, 50262, 50998, 0, 0}},
};

using PaperNames = EachBuild;
VANTEL_EACH_BUILD(PaperNames);

TEST_P(PaperNames, TablesAreTheListedPairsByteForByte) {
  for (const PaperNameTable& table : kTables) {
    SCOPED_TRACE("type " + std::to_string(table.type) + ", id " + std::to_string(table.id));
    EXPECT_EQ(ResourceBytes(module(), MAKEINTRESOURCEW(table.type), table.id).size(), table.size_in_bytes);
    EXPECT_EQ(ResourceWords(module(), MAKEINTRESOURCEW(table.type), table.id), table.words);
  }
}

}  // namespace
}  // namespace vantel_test
