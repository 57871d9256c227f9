#include "maintenance/PartnerDelegationReload.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "maintenance/DownloadedFileCleanup.h"
#include "maintenance/DownloadedListReload.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

kl::Database& ricevute() { return databaseAperto(g_dbVX7310); }

// A list whose every line adds a row of its first three fields.
ricarica_scarico::Catena::ScriviRiga aggiungeTreCampi(const QStringList& colonne) {
    return [colonne](kl::Recordset& rs, const std::array<QString, 51>& campi) {
        rs.addNew();
        for (int k = 0; k < colonne.size(); ++k) rs.setField(colonne[k], kl::Variant(campi[size_t(k)]));
        rs.update();
    };
}

// The list line of a row: its values joined by " - ", an empty value (a
// partner without a name) as an empty part.
QString rigaDi(kl::Recordset& rs, const QStringList& colonne) {
    QStringList parti;
    for (const QString& colonna : colonne) {
        const kl::Variant valore = rs.field(colonna);
        parti << (valore.isNull() ? QString() : kl::CStr(valore));
    }
    return parti.join(QStringLiteral(" - "));
}

const ricarica_scarico::Catena& catenaPartner() {
    static const ricarica_scarico::Catena catena = [] {
        const QStringList colonne{QStringLiteral("IdAttivita"), QStringLiteral("CodFiscale"),
                                  QStringLiteral("Denominazione")};
        ricarica_scarico::Catena c;
        c.database = ricevute;
        c.tabellaTemporanea = QStringLiteral("TempPartnerNew");
        c.tabellaSorgente = QStringLiteral("CorsiPartner");
        c.nomeFile = QStringLiteral("CorsiPartner.txt");
        c.copiaControllo = QStringLiteral("car\\CorsiPartner.car");
        c.proceduraCarico = QStringLiteral("CaricaTempPartnerNew");
        c.titoloCaricatore = QStringLiteral("Caricamento Partner su tabella temporanea");
        c.ritentaInDebug = true;
        c.nuovoScrittore = [colonne] { return aggiungeTreCampi(colonne); };
        c.selezioneCorrenti = QStringLiteral(
            "SELECT CorsiPartner.IdAttivita, CorsiPartner.CodFiscale, CorsiPartner.Denominazione FROM CorsiPartner "
            "INNER JOIN Corsi ON CorsiPartner.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = %1");
        c.colonneConfronto = {QStringLiteral("IdAttivita"), QStringLiteral("CodFiscale")};
        c.colonneTesto = {QStringLiteral("CodFiscale")};
        c.intestazione = QStringLiteral("IdCorso - Codice Fiscale - Denominazione");
        c.rigaVoce = [colonne](kl::Recordset& rs) { return rigaDi(rs, colonne); };
        c.fileVariazioni = QStringLiteral("VariazioniPartner.txt");
        c.proceduraConfronto = QStringLiteral("EsistePartnerNonPiuPrevisto");
        c.ritentaConfrontoInDebug = true;
        return c;
    }();
    return catena;
}

const ricarica_scarico::Catena& catenaDeleghe() {
    static const ricarica_scarico::Catena catena = [] {
        const QStringList colonne{QStringLiteral("IdAttivita"), QStringLiteral("CodVoceSpesa"),
                                  QStringLiteral("CodSottoVoceSpesa")};
        ricarica_scarico::Catena c;
        c.database = ricevute;
        c.tabellaTemporanea = QStringLiteral("TempDelegaNew");
        c.tabellaSorgente = QStringLiteral("CorsiVociDelega");
        c.nomeFile = QStringLiteral("CorsiVociDelega.txt");
        c.copiaControllo = QStringLiteral("car\\CorsiDelega.car");
        c.proceduraCarico = QStringLiteral("CaricaTempDelegaNewVX");
        c.titoloCaricatore = QStringLiteral("Caricamento Voci Spesa Delegabili su tabella temporanea");
        c.ritentaInDebug = true;
        c.nuovoScrittore = [colonne] { return aggiungeTreCampi(colonne); };
        c.selezioneCorrenti = QStringLiteral(
            "SELECT CorsiVociDelega.IdAttivita, CorsiVociDelega.CodVoceSpesa, CorsiVociDelega.CodSottoVoceSpesa "
            "FROM CorsiVociDelega INNER JOIN Corsi ON CorsiVociDelega.IdAttivita = Corsi.IdAttivita WHERE "
            "Corsi.NumPratica = %1");
        c.colonneConfronto = colonne;
        c.colonneTesto = {QStringLiteral("CodVoceSpesa")};
        c.intestazione = QStringLiteral("IdCorso - Voce Spesa - SottoVoce Spesa");
        c.rigaVoce = [colonne](kl::Recordset& rs) { return rigaDi(rs, colonne); };
        c.fileVariazioni = QStringLiteral("VariazioniDelega.txt");
        c.proceduraConfronto = QStringLiteral("EsisteDelegaNonPiuPrevista");
        c.ritentaConfrontoInDebug = true;
        return c;
    }();
    return catena;
}

}  // namespace

bool CaricaTempPartnerNew() { return ricarica_scarico::caricaTabellaTemporanea(catenaPartner()); }

void AggPartnerTempNew(const QString& nomeFile, const QString& nomeTabella) {
    ricarica_scarico::caricaFile(catenaPartner(), nomeFile, nomeTabella);
}

QString EsistePartnerNonPiuPrevisto(const QString& NumPratica) {
    return ricarica_scarico::esisteNonPiuPrevisto(catenaPartner(), NumPratica);
}

bool AggiornaPartnerDaScarico() { return ricarica_scarico::aggiornaDaScarico(catenaPartner(), g_NumPratica); }

bool CaricaTempDelegaNewVX() { return ricarica_scarico::caricaTabellaTemporanea(catenaDeleghe()); }

void AggDelegaTempNew(const QString& nomeFile, const QString& nomeTabella) {
    ricarica_scarico::caricaFile(catenaDeleghe(), nomeFile, nomeTabella);
}

QString EsisteDelegaNonPiuPrevista(const QString& NumPratica) {
    return ricarica_scarico::esisteNonPiuPrevisto(catenaDeleghe(), NumPratica);
}

bool AggiornaDelegaDaScarico() { return ricarica_scarico::aggiornaDaScarico(catenaDeleghe(), g_NumPratica); }
