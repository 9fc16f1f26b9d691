#include "numerics/fils_calcul.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The value rises by one every pas, long enough for the waiters to have
// gone to sleep between two steps when pas is long.
void Monter(TSignal_fils& signal, int32_t jusqu_a, std::chrono::microseconds pas) {
  for (int32_t v = 1; v <= jusqu_a; ++v) {
    std::this_thread::sleep_for(pas);
    signal.Augmenter(v);
  }
}

}  // namespace

TEST(Fils_calcul, Attente_bornee_rend_la_main_des_que_le_seuil_voulu_est_atteint) {
  // Each waiter asks in turn for voulu = 1, 1 + ecart, ... and, asleep, to
  // be woken only at voulu + reveil: every wait must end with the value at
  // least voulu, whether it ended spinning or asleep, and none may stay
  // asleep once the value has passed its bound.
  struct Cas {
    int ecart, reveil;
    std::chrono::microseconds pas;
  };
  const Cas cas[] = {{1, 0, std::chrono::microseconds(0)},
                     {1, 3, std::chrono::microseconds(20)},
                     {3, 15, std::chrono::microseconds(300)},
                     {7, 2, std::chrono::microseconds(1000)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE("ecart " + std::to_string(c.ecart) + ", reveil " + std::to_string(c.reveil) + ", pas " +
                 std::to_string(c.pas.count()) + " us");
    TSignal_fils signal;
    const int32_t fin = c.pas.count() >= 1000 ? 40 : 200;
    std::atomic<int> trop_tot{0};
    std::vector<std::thread> attentes;
    for (int f = 0; f < 6; ++f)
      attentes.emplace_back([&, f] {
        for (int32_t voulu = 1 + f % c.ecart; voulu <= fin; voulu += c.ecart) {
          const int32_t v = signal.Attendre_au_moins(voulu, std::min(fin, voulu + c.reveil));
          if (v < voulu || signal.Valeur() < voulu) ++trop_tot;
        }
      });
    Monter(signal, fin, c.pas);
    for (auto& t : attentes) t.join();
    EXPECT_EQ(trop_tot.load(), 0);
  }
}

TEST(Fils_calcul, Attente_sur_une_condition_se_reveille_meme_pres_d_une_attente_bornee_plus_haute) {
  // A waiter asleep for a far bound must not keep a waiter on any change
  // asleep: the change below the bound wakes the second.
  TSignal_fils signal;
  std::atomic<bool> loin_fini{false}, proche_fini{false};
  std::thread loin([&] {
    signal.Attendre_au_moins(100, 100);
    loin_fini = true;
  });
  std::thread proche([&] {
    signal.Attendre([](int32_t v) { return v == 5; });
    proche_fini = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  signal.Changer(5);
  proche.join();
  EXPECT_TRUE(proche_fini);
  EXPECT_FALSE(loin_fini);
  signal.Changer(100);
  loin.join();
  EXPECT_TRUE(loin_fini);
}

TEST(Fils_calcul, Barriere_retient_chaque_fil_jusqu_au_dernier_de_chaque_tour) {
  constexpr int fils = 5, tours = 200;
  TBarriere_fils barriere;
  std::atomic<int> arrives{0};
  std::atomic<int> en_avance{0}, lances{0};
  Executer_en_parallele(fils, [&](int fil, int n) {
    lances = n;
    for (int t = 0; t < tours; ++t) {
      arrives.fetch_add(1);
      // A late thread now and then, so that the others sleep.
      if (t % 50 == fil) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      barriere.Attendre_tous(n);
      if (arrives.load() < (t + 1) * n) ++en_avance;
      barriere.Attendre_tous(n);
    }
  });
  EXPECT_EQ(en_avance.load(), 0);
  EXPECT_EQ(arrives.load(), lances.load() * tours);
}
