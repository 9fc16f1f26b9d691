// Stands in for the text editor of the whole-program runs: copies the file
// it is asked to open to the path that KELM_COPIE names, since the programs
// erase their scratch reports when they end.
#include <fstream>
#include <cstdlib>

int main(int argc, char** argv) {
  const char* copie = std::getenv("KELM_COPIE");
  if (argc < 2 || !copie) return 2;
  std::ifstream source(argv[1], std::ios::binary);
  std::ofstream cible(copie, std::ios::binary);
  cible << source.rdbuf();
  return source && cible ? 0 : 1;
}
