// A second start of a program: finds the first one's main window by its
// class, restores it when minimised, brings it forward and ends.
// Exit code 0 when found, 1 when no copy runs, 2 without a class name.
#include "windows.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND h = FindWindowA(argv[1], nullptr);
  if (!h) return 1;
  if (IsIconic(h)) ShowWindow(h, SW_RESTORE);
  SetForegroundWindow(h);
  return 0;
}
