#pragma once

#include "rendiconto/RendLoadContext.h"
#include "services/LoaderWindow.h"

// The loaders' window with nothing to show: the fuzz targets run the
// loaders without one.
class FinestraMuta : public FinestraCaricamento {
public:
    void mostraFile(const QString&) override {}
    void mostraTabella(const QString&) override {}
    void mostraRecord(const QString&) override {}
    void impostaIntervalloBarra(int, int massimo) override { massimo_ = massimo; }
    void impostaValoreBarra(int valore) override { valore_ = valore; }
    int valoreBarra() const override { return valore_; }
    int massimoBarra() const override { return massimo_; }
    void mostraAttesa(bool) override {}
    void mostraComeAvanzamento(const QString&, const QString&) override {}
    void mostraCursoreAttesa(bool) override {}

private:
    int valore_ = 0;
    int massimo_ = 0;
};

// The final-report window's progress with nothing to show.
class AvanzamentoMuto : public AvanzamentoRendiconto {
public:
    void impostaDidascalia(const QString&) override {}
    void impostaMassimo(int) override {}
    void impostaValore(int) override {}
    int massimo() const override { return 0; }
    int valore() const override { return 0; }
    void ridisegnaAttesa() override {}
};
