// kelmframe started on the 5,050-beam frame's file until its main window
// shows the frame: the built program runs under a script that waits for the
// main window and its 5,050 beams, then closes it, in a scratch home whose
// data folder lifts the beam limit. The time is from the start to the exit,
// so it holds the close as well.
#pragma once

#include <filesystem>
#include <string>

class TDemarrage_ossature {
 public:
  // Writes the scratch home, the script and the frame's file.
  TDemarrage_ossature();
  ~TDemarrage_ossature();
  TDemarrage_ossature(const TDemarrage_ossature&) = delete;
  TDemarrage_ossature& operator=(const TDemarrage_ossature&) = delete;

  // False when the model file could not be written.
  bool Pret() const { return pret; }
  // One start of bin_dir/kelmframe to its exit: the seconds, or a negative
  // value with the program's words in erreur when it failed.
  double Mesurer(std::string& erreur) const;

 private:
  std::filesystem::path racine, donnees, modele, script, execution;
  bool pret = false;
};
