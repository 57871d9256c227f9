#pragma once

#include <QString>

class QColor;
class QWidget;

// The colour a colour value stands for: the two system colours come from
// the application's palette, any other value is 0x00BBGGRR.
QColor coloreDiSistema(double valore);

// Paints the background of an entry box or a label with a colour value.
void impostaColoreSfondo(QWidget* controllo, double valore);

// What the expense-declaration window offers to the painting of its amount
// boxes: its controls by their names.
class ControlliValutaDichiarazione {
public:
    virtual ~ControlliValutaDichiarazione() = default;
    virtual QWidget* controllo(const QString& nome) const = 0;
};

// Sets the colour globals from g_Valuta (ImpostaColoriValuta), then paints
// the lire amount boxes of the declaration window (txtSpeseSostenute,
// txtIstruttoria, txtSpeseQuad, txtTotDichiarato, txtTotMaturatoQ,
// txtTotMaturatoA, label lblTotSpese_P) with g_ColoreLire and their euro
// twins (the same names ending in "E", label lblTotSpese_PE) with
// g_ColoreEuro. Called by the window when it loads.
void ColoraCampiValutaDichiarazione(const ControlliValutaDichiarazione& finestra);
