#include "maintenance/ApprovedExpenseReload.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "maintenance/ApprovedExpenseLine.h"
#include "maintenance/DownloadedListReload.h"
#include "maintenance/RowsByKey.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <memory>
#include <optional>
#include <span>

namespace {

QString numeroSql(const QString& campo) {
    const QString testo = campo.trimmed();
    if (testo.isEmpty()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("AggSpeseTempNew"));
    return sqlNumero(kl::CDbl(kl::Variant(testo)));
}

const QStringList kChiaveSpesa{QStringLiteral("IdAttivita"), QStringLiteral("Cod_Gruppo"), QStringLiteral("Cod_Spesa"),
                               QStringLiteral("StatoAvanzamentoSpesa")};

// One line into the work table: the row whose IdAttivita, Cod_Gruppo,
// Cod_Spesa and StatoAvanzamentoSpesa equal fields 1 to 4 (as numbers) is
// updated, or a row added. The fields' positions are found at the first
// line.
struct ScrittoreSpeseTemporanee {
    ricarica_scarico::RigheChiave righe{kChiaveSpesa};
    std::optional<CampiSpesaScaricata> campi;
    // Made once for all the lines.
    const std::function<QString(const QString&)> letterale = numeroSql;

    void operator()(kl::Recordset& rs, const std::array<QString, 51>& c) {
        if (!campi) campi.emplace(rs);
        campi->leggiChiave(c);
        bool diCifre = false;
        const auto chiave =
            ricarica_scarico::chiaveDeiCampi(std::span<const QString>(c.data(), 4), letterale, &diCifre);
        const double* cifre = diCifre ? chiave->constData() : nullptr;
        righe.scrivi(
            rs, chiave, [&](kl::Recordset& riga) { campi->scrivi(riga, c, true, cifre); }, diCifre);
    }
};

const ricarica_scarico::Catena& catenaSpese() {
    static const ricarica_scarico::Catena catena = [] {
        ricarica_scarico::Catena c;
        c.database = []() -> kl::Database& { return databaseAperto(g_dbKL5500); };
        c.tabellaTemporanea = QStringLiteral("TempSpeseNew");
        c.tabellaSorgente = QStringLiteral("Corsi_Spese_Approvate");
        c.nomeFile = QStringLiteral("kl_spese.txt");
        c.copiaControllo = QStringLiteral("car\\kl_speseCTRL.txt");
        c.proceduraCarico = QStringLiteral("CaricaTempSpeseNew");
        c.titoloCaricatore = QStringLiteral("Caricamento spese su tabella temporanea");
        c.ritentaInDebug = false;
        c.nuovoScrittore = [] {
            auto scrittore = std::make_shared<ScrittoreSpeseTemporanee>();
            return [scrittore](kl::Recordset& rs, const std::array<QString, 51>& campi) { (*scrittore)(rs, campi); };
        };
        c.selezioneCorrenti = QStringLiteral(
            "SELECT Corsi_Spese_Approvate.IdAttivita, Corsi_Spese_Approvate.Cod_Gruppo, "
            "Corsi_Spese_Approvate.Cod_Spesa FROM Corsi_Spese_Approvate INNER JOIN Corsi ON "
            "Corsi_Spese_Approvate.IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = %1");
        c.colonneConfronto = {QStringLiteral("IdAttivita"), QStringLiteral("Cod_Gruppo"), QStringLiteral("Cod_Spesa")};
        c.intestazione = QStringLiteral("IdCorso - GruppoSpesa - CodiceSpesa");
        c.rigaVoce = [](kl::Recordset& rs) {
            return kl::CStr(rs.field(u"IdAttivita")) + QStringLiteral(" - ") + kl::CStr(rs.field(u"Cod_Gruppo")) +
                   QStringLiteral(" - ") + kl::CStr(rs.field(u"Cod_Spesa")) + QStringLiteral(" - ");
        };
        c.fileVariazioni = QStringLiteral("VariazioniSpese.txt");
        c.proceduraConfronto = QStringLiteral("EsisteSpesaNonPiuPrevista");
        return c;
    }();
    return catena;
}

}  // namespace

bool CaricaTempSpeseNew() { return ricarica_scarico::caricaTabellaTemporanea(catenaSpese()); }

void AggSpeseTempNew(const QString& nomeFile, const QString& nomeTabella) {
    ricarica_scarico::caricaFile(catenaSpese(), nomeFile, nomeTabella);
}

QString EsisteSpesaNonPiuPrevista(const QString& NumPratica) {
    return ricarica_scarico::esisteNonPiuPrevisto(catenaSpese(), NumPratica);
}

bool CancellaSpeseNonPiuPreviste(const QString& NumPratica) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        const QStringList criteri = ricarica_scarico::criteriNonPiuPrevisti(catenaSpese(), NumPratica);
        for (const QString& criterio : criteri)
            db.execute(QStringLiteral("DELETE * FROM Corsi_Spese_Approvate WHERE ") + criterio, kl::FailOnError);
        if (!criteri.isEmpty()) {
            const QString attivita = QStringLiteral(
                                         " WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE "
                                         "NumPratica = ") +
                                     sqlTesto(NumPratica) + QStringLiteral(")");
            for (const char* tabella :
                 {"Val_Att_e_Ore", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "AziendeCorsiDichiarazioni"})
                db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) + attivita, kl::FailOnError);
        }
        transazione.commit();
        return true;
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("cancellazione spesa: ") + e.numberAndDescription());
        return false;
    }
}

bool AggiornaSpeseDaScarico() { return ricarica_scarico::aggiornaDaScarico(catenaSpese(), g_NumPratica); }
