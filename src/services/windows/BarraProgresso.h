#pragma once

#include "services/ServiceProtocol.h"

#include <QProgressBar>

// A window's progress bar as the services' state handler advances it.
class BarraProgresso : public BarraAvanzamento {
public:
    explicit BarraProgresso(QProgressBar& barra) : barra_(barra) {}
    int massimo() const override { return barra_.maximum(); }
    int valore() const override { return barra_.value(); }
    void impostaMassimo(int massimo) override { barra_.setMaximum(massimo); }
    void impostaValore(int valore) override { barra_.setValue(valore); }

private:
    QProgressBar& barra_;
};
