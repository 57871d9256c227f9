#include "calc/PrivateFundingReads.h"

#include "calc/BoundReads.h"
#include "calc/ClosingReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

#include <QSet>

#include <cmath>

using calc_bound_reads::snapshotDellaPratica;

bool FontiPrivatePratica::pronte(qint32 idAttivita) {
    if (stato_ == Stato::DaLeggere) {
        try {
            leggi();
            stato_ = Stato::Lette;
        } catch (const kl::AppError&) {
            codici_.clear();
            dichiarati_.clear();
            finanziamenti_.clear();
            stato_ = Stato::Fallite;
        }
    }
    return stato_ == Stato::Lette && codici_.contains(idAttivita);
}

std::optional<kl::Variant> FontiPrivatePratica::dichiarato(qint32 idAttivita) const {
    const auto trovato = dichiarati_.constFind(idAttivita);
    if (trovato == dichiarati_.constEnd()) return std::nullopt;
    return *trovato;
}

const FontiPrivatePratica::Finanziamento* FontiPrivatePratica::finanziamento(qint32 idAttivita) const {
    const auto trovato = finanziamenti_.constFind(idAttivita);
    return trovato == finanziamenti_.constEnd() ? nullptr : &*trovato;
}

void FontiPrivatePratica::leggi() {
    // Each read in the order of the activity's own read after the activity,
    // so that the first row kept for it is the first row its read gives.
    if (letture_) {
        for (const qint32 id : letture_->attivita()) codici_.insert(id, letture_->codiceContrPrivato(id));
    } else {
        const auto rs = snapshotDellaPratica(QStringLiteral("SELECT IdAttivita, ConteggioContrPrivato FROM Corsi WHERE "
                                                            "NumPratica = [pNumPratica]"),
                                             numPratica_);
        for (; !rs->eof(); rs->moveNext()) codici_.insert(kl::CLng(rs->field(0)), rs->field(1));
        rs->close();
    }
    {
        const auto rs = snapshotDellaPratica(
            QStringLiteral("SELECT V.IdAttivita, V.Val_Att FROM Val_Att_e_Ore_Provvi AS V INNER JOIN Centri_di_Costo "
                           "AS CC ON V.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Fonti = 'S' AND V.IdAttivita IN "
                           "(SELECT IdAttivita FROM Corsi WHERE NumPratica = [pNumPratica]) ORDER BY V.IdAttivita, "
                           "V.AnnoSolare, V.Quadrimestre, V.Cod_Gruppo, V.Cod_Spesa"),
            numPratica_);
        for (; !rs->eof(); rs->moveNext()) {
            const qint32 id = kl::CLng(rs->field(0));
            if (!dichiarati_.contains(id)) dichiarati_.insert(id, rs->field(1));
        }
        rs->close();
    }
    // The approved rows of a private group asked as a set of groups rather
    // than joined: the same rows (a group listed twice in the cost centres
    // would only repeat a row, which changes neither the first row nor
    // whether there is one), without a look-up of the cost centre per row.
    // With the dossier's approved rows already read, only the set is read,
    // now that the reset has written it: the first row of the first private
    // group is the first row the read of the private rows gives.
    if (letture_) {
        QSet<qint64> privati;
        const auto rs =
            calc_bound_reads::snapshotLegato(QStringLiteral(
                                                 "SELECT Cod_Gruppo FROM Centri_di_Costo WHERE Concorre_Fonti = 'S'"),
                                             {});
        for (; !rs->eof(); rs->moveNext()) {
            // What is no whole number (Null, a text) equals no group read.
            const kl::Variant gruppo = rs->field(0);
            if (!gruppo.isNumber()) continue;
            const double numero = gruppo.numberValue();
            if (std::trunc(numero) == numero) privati.insert(qint64(numero));
        }
        rs->close();
        for (const qint32 id : letture_->attivita()) {
            for (const LettureChiusura::PrimaDelGruppo& prima : letture_->primeDeiGruppi(id)) {
                if (!privati.contains(prima.codGruppo)) continue;
                finanziamenti_.insert(id, {prima.allieviValore, prima.totEuro});
                break;
            }
        }
    } else {
        const auto rs = snapshotDellaPratica(
            QStringLiteral(
                "SELECT A.IdAttivita, A.Allievi_Valore, A.TotEuro FROM Corsi_Spese_Approvate AS A WHERE A.Cod_Gruppo "
                "IN (SELECT Cod_Gruppo FROM Centri_di_Costo WHERE Concorre_Fonti = 'S') AND A.IdAttivita "
                "IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = [pNumPratica]) ORDER BY A.IdAttivita, "
                "A.Cod_Gruppo, A.Cod_Spesa, A.StatoAvanzamentoSpesa"),
            numPratica_);
        for (; !rs->eof(); rs->moveNext()) {
            const qint32 id = kl::CLng(rs->field(0));
            if (!finanziamenti_.contains(id)) finanziamenti_.insert(id, {rs->field(1), rs->field(2)});
        }
        rs->close();
    }
}
