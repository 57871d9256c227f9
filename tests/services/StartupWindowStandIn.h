#pragma once

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "services/PendingDownload.h"

#include <QStringList>
#include <functional>

// The start-up in a test of the pending-download step: records the window
// captions and the caller tag of the dossier list, runs a test's stand-in
// for the list, answers the R/1 check from Corsi.
class AvvioDiProva : public AvvioCaricamento {
public:
    explicit AvvioDiProva(FinestraCaricamento& f) : f_(f) {}
    FinestraCaricamento& finestra() override { return f_; }
    void mostraFinestra(const QString& caption, const QString& titolo) override {
        finestre << caption + " | " + titolo;
    }
    void mostraListaPratiche() override {
        chiamante = g_FormChiamante;
        if (lista) lista();
    }
    bool r1Trasmesso(const QString& NumPratica) override {
        return g_dbKL5500
                   ->openRecordset("SELECT IdAttivita FROM Corsi WHERE RendicontoTrasmesso = True AND NumPratica = " +
                                       sqlTesto(NumPratica),
                                   kl::RecordsetType::Snapshot)
                   ->eof() == false;
    }
    void correggiFalsiAccorpati() override { ++correzioni; }

    QStringList finestre;
    QString chiamante;
    std::function<void()> lista;
    int correzioni = 0;

private:
    FinestraCaricamento& f_;
};
