#pragma once

#include "services/LoaderWindow.h"

#include <QStringList>

// The loaders' window in a test: records what they show.
class FinestraRegistrata : public FinestraCaricamento {
public:
    void mostraFile(const QString& testo) override { file << testo; }
    void mostraTabella(const QString& testo) override { tabelle << testo; }
    void mostraRecord(const QString& testo) override { record << testo; }
    void impostaIntervalloBarra(int minimo, int massimo) override {
        minimoBarra = minimo;
        massimo_ = massimo;
    }
    void impostaValoreBarra(int valore) override { valore_ = valore; }
    int valoreBarra() const override { return valore_; }
    int massimoBarra() const override { return massimo_; }
    void mostraAttesa(bool visibile) override { attesa << visibile; }
    void mostraComeAvanzamento(const QString& caption, const QString& titolo) override {
        avanzamento << caption + QStringLiteral(" | ") + titolo;
    }
    void mostraCursoreAttesa(bool attesa) override { cursoreAttesa = attesa; }

    QStringList file;
    QStringList tabelle;
    QStringList record;
    QList<bool> attesa;
    QStringList avanzamento;
    bool cursoreAttesa = false;
    int minimoBarra = 0;

private:
    int valore_ = 0;
    int massimo_ = 0;
};
