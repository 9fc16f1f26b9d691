// The window table behind the Windows-style window API: classes, window
// records, their Qt widgets, and the hooks that the controls, dialogs and
// menus part of the layer builds on. Included only inside platform/.
#pragma once

#include "win_user.h"

#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QCursor;
class QKeyEvent;

namespace kelm_plateforme {

// Makes the Qt widget of a built-in control inside its parent's client widget.
// The window's record exists (position, style, text) when it is called.
using Fabrique_widget = std::function<QWidget*(HWND fenetre, QWidget* parent_client)>;

struct Classe_fenetre {
  std::string nom;
  UINT style = 0;
  WNDPROC procedure = nullptr;
  int octets_classe = 0;
  int octets_fenetre = 0;
  HINSTANCE instance = nullptr;
  HICON icone = nullptr;
  HCURSOR curseur = nullptr;
  HBRUSH fond = nullptr;
  std::string menu;
  // Empty for the system's own classes, whose windows keep a retained image.
  Fabrique_widget fabrique;
  bool integree = false;
  ATOM atome = 0;
};

class Widget_client;

struct Fenetre {
  HWND hwnd = nullptr;
  std::shared_ptr<Classe_fenetre> classe;
  WNDPROC procedure = nullptr;
  DWORD style = 0;
  DWORD style_etendu = 0;
  UINT_PTR identifiant = 0;  // control identifier, or the menu of a top-level window
  HINSTANCE instance = nullptr;
  LPVOID parametre_creation = nullptr;
  HWND parent = nullptr;  // WS_CHILD windows only
  HWND proprietaire = nullptr;  // owner of a top-level window
  std::vector<HWND> enfants;  // creation order
  // Window rectangle: in the parent's client coordinates for a child, in
  // screen coordinates for a top-level window.
  QRect rect;
  QMargins marges;  // non-client area, the menu bar included
  int hauteur_menu = 0;  // part of marges.top()
  std::string texte;
  bool minimisee = false;
  bool maximisee = false;
  QRect rect_normal;  // window rectangle to restore to
  LONG_PTR donnees_utilisateur = 0;
  std::map<int, LONG_PTR> longs;  // the cbWndExtra slots
  QRegion region_maj;  // client coordinates
  bool effacer = false;
  QImage image;  // retained client image
  // Told to Qt since the client widget last painted: the bounding box of
  // what the drawing calls changed.
  QRect zone_signalee;
  std::vector<HDC> dc_ouverts;
  QPointer<QWidget> cadre;  // top-level frame, or the child's widget
  QPointer<QWidget> zone_client;  // holds the children and shows the image
  QPointer<QWidget> barre_menu;  // set by the menu part
  void* donnees_controle = nullptr;  // free for the window procedure of a control
  int appels = 0;  // window procedures of this window on the stack
  bool detruite = false;
  bool en_destruction = false;

  bool Enfant() const { return (style & WS_CHILD) != 0; }
  QRect Rect_client_local() const;  // (0, 0, client width, client height)
};

// Table.
Fenetre* Trouver_fenetre(HWND fenetre);  // live windows only
Fenetre* Trouver_fenetre_meme_detruite(HWND fenetre);  // also destroyed, still referenced
std::vector<HWND> Toutes_les_fenetres();  // live windows, creation order
HWND Fenetre_du_widget(const QWidget* widget);  // the window a widget belongs to
QWidget* Widget_de(HWND fenetre);
QWidget* Zone_client_de(HWND fenetre);
std::shared_ptr<Classe_fenetre> Trouver_classe(LPCSTR nom);
bool Meme_nom_de_classe(const std::string& a, const std::string& b);

// A built-in class (BUTTON, EDIT...): its procedure, and the widget it shows.
ATOM Enregistrer_classe_integree(const Classe_fenetre& classe);

// Keeps a window's record alive while code outside its procedure uses it.
class Garde_fenetre {
 public:
  explicit Garde_fenetre(Fenetre* f);
  ~Garde_fenetre();
  Garde_fenetre(const Garde_fenetre&) = delete;
  Garde_fenetre& operator=(const Garde_fenetre&) = delete;
  Fenetre* operator->() const { return f_; }
  Fenetre* get() const { return f_; }
  bool Vivante() const { return f_ && !f_->detruite; }

 private:
  Fenetre* f_;
};
void Liberer_si_possible(Fenetre* f);

// Calls the current procedure of a window (SendMessage without the checks).
LRESULT Appeler_procedure(Fenetre* f, UINT message, WPARAM wparam, LPARAM lparam);
int Profondeur_procedures();  // window procedures on the stack, all windows

// The menu part places its bar above the client area (nullptr removes it).
void Definir_barre_menu(HWND fenetre, QWidget* barre);

// The menu part attaches the menu given to CreateWindowEx for a top-level window.
void Definir_attache_menu(std::function<void(HWND, HMENU)> attacher);

// DefWindowProc asks this first (the dialog part answers WM_CTLCOLOR and the like).
using Complement_procedure_defaut = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;
void Definir_complement_procedure_defaut(Complement_procedure_defaut complement);

// False under the offscreen platform of the tests, where the layer's own
// activation is the only one and Qt cannot raise windows.
bool Affichage_reel();
// Whether a Qt focus-in moves the layer's focus. Without a real display Qt
// activates each window it shows, later and in the order shown: the focus
// that comes with that activation is not the layer's.
bool Focus_qt_suivi(const QEvent* e);

// Text at the Qt boundary.
QString Qt_de_cp1252(const std::string& texte);
std::string Cp1252_de_qt(const QString& texte);

// Geometry.
QPoint Origine_client_ecran(const Fenetre* f);
void Appliquer_geometrie_qt(Fenetre* f);
void Changer_rect(Fenetre* f, const QRect& nouveau, bool redessiner);
bool Geometrie_interne();  // the layer itself is moving or showing widgets
// Brings the window to the top of its siblings, a top-level window with the
// windows it owns above it.
void Monter_fenetre(Fenetre* f);
QMargins Marges_non_client(DWORD style, DWORD style_etendu, bool enfant, int hauteur_menu);

// Queue.
struct Donnees_touche {
  int cle_qt = 0;
  int modificateurs = 0;  // Qt::KeyboardModifiers
  QString texte;
  bool repetition = false;
};
// Shift, Control and Alt as bits of the state kept with each input message.
constexpr int Modificateur_majuscule = 1;
constexpr int Modificateur_controle = 2;
constexpr int Modificateur_alt = 4;
struct Message_en_file {
  MSG msg{};
  std::shared_ptr<Donnees_touche> touche;
  int modificateurs = -1;  // when the input was posted; -1 for a program's own message
};
void Poster_entree(const MSG& msg, std::shared_ptr<Donnees_touche> touche = nullptr);
void Supprimer_messages_de(HWND fenetre);
// A double click turns the button press still waiting into WM_xBUTTONDBLCLK.
bool Changer_dernier_message(HWND fenetre, UINT ancien, UINT nouveau);
DWORD Temps_courant();
// The Qt key of the WM_KEYDOWN/WM_CHAR being dispatched (nullptr otherwise),
// so a control's own procedure can apply it to its widget.
const Donnees_touche* Touche_en_cours();
// True when neither posted messages, nor paints, nor due timers wait.
bool File_vide();
void Traiter_evenements_qt(bool attendre);

// Painting.
// What a window may take in pixels, whatever size it claims (a template may
// ask for 32767 dialog units a side): at most 16384 a side and 2^24 in all,
// 64 MB at 4 bytes a pixel, for its image as for Qt's surface under it.
QSize Taille_pixels_bornee(int largeur, int hauteur);
bool Fenetre_a_peindre(HWND filtre, HWND* fenetre);
void Redimensionner_image(Fenetre* f);
void Liberer_dc_de(Fenetre* f);
void Invalider(Fenetre* f, const QRegion& region, bool effacer);

// Input.
int Touche_virtuelle_de_qt(int cle_qt);
int Cle_qt_de_touche_virtuelle(int touche);
void Convertir_touche(HWND fenetre, const QKeyEvent& evenement, bool appui);
// Keys typed in a control's Qt widget go through its window procedure chain.
void Router_touches_par_procedure(QWidget* widget, HWND fenetre);
// A key applied to a control's widget by its own procedure, past the routing.
void Rejouer_touche(QWidget* widget, const Donnees_touche& touche, bool appui);
void Noter_position_souris(const QPoint& ecran, HWND fenetre);
void Noter_etat_touche(int touche, bool enfoncee);
// The modifiers held as input arrives, and the state GetKeyState answers:
// that of the input message last taken from the queue, as on Windows.
int Modificateurs_physiques();
void Suivre_message_pris(const Message_en_file& message);
void Oublier_fenetre_saisie(HWND fenetre);  // focus, capture, activation
void Changer_focus(HWND nouvelle);
void Changer_activation(HWND nouvelle, bool demander_a_qt);
HWND Fenetre_de_premier_niveau(HWND fenetre);
HWND Fenetre_capture();
HWND Fenetre_sous_souris();  // the last window that had mouse input
void Appliquer_curseur(HWND fenetre);

// Cursors.
QCursor Curseur_qt(HCURSOR curseur);
HCURSOR Creer_curseur(const QCursor& curseur);
// The resource catalogue loads named cursors (LoadCursorA with a name).
using Chargeur_curseurs = std::function<HCURSOR(HINSTANCE, LPCSTR)>;
void Installer_chargeur_curseurs(Chargeur_curseurs chargeur);

// Timers.
void Oublier_minuteries_de(HWND fenetre);
bool Prendre_minuterie(HWND filtre, MSG* msg, bool retirer);
bool Minuterie_due();
bool Procedure_minuterie_valide(HWND fenetre, UINT_PTR identifiant, TIMERPROC procedure);

// Single instance.
void Annoncer_fenetre_principale(Fenetre* f);
void Retirer_annonce(Fenetre* f);
bool Est_mandataire(HWND fenetre);
HWND Chercher_instance_distante(const std::string& classe);
bool Demander_a_distance(HWND mandataire, const char* requete, std::string* reponse = nullptr);
// WM_COPYDATA sent to the other program's window: its answer, FALSE when it
// could not be asked.
LRESULT Copier_a_distance(HWND mandataire, const COPYDATASTRUCT* copie);

// Loads the script that KELM_SCRIPT names, once, on the loop's first use.
void Demarrer_script_si_demande();

// Idle hook for the script driver: called when a loop finds nothing to do.
void Definir_crochet_repos(std::function<bool()> crochet);
bool Appeler_crochet_repos();

}  // namespace kelm_plateforme
