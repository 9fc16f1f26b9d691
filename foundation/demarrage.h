#pragma once
// The start of every program: the heap counter saved, the program-kind
// letter, the single-instance test, the environment, the title application
// then the main application, the shut-down and the leak check at exit.

#include "foundation/application.h"

#include <cstdint>
#include <functional>
#include <string>

// Runs one application object as the current one until its loop ends.
template <class Application>
void Executer_application() {
  Application application;
  Application_courante = &application;
  application.Executer();
  Application_courante = nullptr;
}

// The program block; titre and principale run the two applications.
int Executer_programme(char lettre, const std::string& classe, std::int64_t taille_sonde,
                       const std::function<void()>& titre, const std::function<void()>& principale);
