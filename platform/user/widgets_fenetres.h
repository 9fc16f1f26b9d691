// The Qt widgets that show the layer's windows: the frame of a top-level
// window and the client widget that shows a window's retained image and turns
// Qt input into Windows messages.
#pragma once

#include "user/fenetres_internes.h"

#include <QWidget>

namespace kelm_plateforme {

class Widget_client : public QWidget {
 public:
  Widget_client(HWND fenetre, QWidget* parent);
  HWND Handle() const { return fenetre_; }

 protected:
  bool event(QEvent* evenement) override;
  void paintEvent(QPaintEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  void moveEvent(QMoveEvent* evenement) override;

 private:
  HWND fenetre_;
};

class Cadre_fenetre : public QWidget {
 public:
  Cadre_fenetre(HWND fenetre, QWidget* proprietaire, Qt::WindowFlags drapeaux);
  HWND Handle() const { return fenetre_; }
  void Disposer();

 protected:
  bool event(QEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  void moveEvent(QMoveEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void changeEvent(QEvent* evenement) override;

 private:
  HWND fenetre_;
};

// Qt's size or position of a window changed outside the layer (window manager).
void Geometrie_changee_par_qt(HWND fenetre);

}  // namespace kelm_plateforme
