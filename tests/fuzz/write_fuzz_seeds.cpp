// Writes the GIF files of the reader's tests into a folder, one file each, as the starting
// corpus of the reader's fuzz target.  Usage: write_fuzz_seeds FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "host/picture/gif_reader_cases.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  int index = 0;
  for (const pathmoor::test::ReaderCase& c : pathmoor::test::ReaderCases()) {
    const std::string path = std::string(argv[1]) + "/seed-" + std::to_string(index++) + ".gif";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
