#include "rendiconto/recognition/ReleaseOfBalanceDeductions.h"

#include "calc/CharacteristicDeductions.h"
#include "calc/DeductionApplication.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "core/TraineeChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <functional>

namespace release_deductions {

void erroreCritico(const QString& prefisso, const kl::AppError& e) {
    kl::MsgBox(prefisso + e.numberAndDescription(), kl::vbCritical, QStringLiteral("ERRORE"));
}

double importoDecurtazioni(qint32 IdAttivita) {
    if (!CompilazioneRispCert()) return -1;
    double decurtazione = 0;
    if (!leggiImporto(RicavaDecurtazioniCaratteristiche(), &decurtazione)) return -1;
    const QString quota = RicavaQuotaPubblica();
    if (g_DecurtazioneAllievi) {
        const QString monteOre = CalcolaMonteOre(LeggiIdCorsoPrincipale(IdAttivita));
        if (Monte_Ore_18 == 0 || Monte_Ore_60 == 0 || quota == kNonDeterminabile || monteOre == kNonDeterminabile)
            return -1;
    } else {
        double q = 0;
        if (!leggiImporto(quota, &q)) return -1;
    }
    // The trainee-hour share of the deduction is zero: the characteristics'
    // deduction is the whole amount.
    return decurtazione;
}

// One step of the balance, run again after its message up to the bound.
bool passoRataSaldo(const std::function<void()>& passo) {
    kl::DebugRetry ripresa(QStringLiteral("RESUME"), kl::DebugRetry::When::Always);
    ripresa.withoutBox().maxAttempts(kTentativiRataSaldo).onError([](const kl::AppError& e) {
        erroreCritico(QStringLiteral("Errore in Form.DatiVerbale::Calc_RataSaldo :"), e);
    });
    return ripresa.run(passo);
}

QString rataSaldo() {
    bool caratteristiche = false;
    if (!passoRataSaldo([&] { caratteristiche = VerificaCaratteristicheDecurtazioni(true); }) || !caratteristiche)
        return kNonDeterminabile;
    bool committentiAperti = false;
    if (!passoRataSaldo([&] {
            committentiAperti =
                PraticaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), g_NumPratica) &&
                !CommittentiGestitiRicon_Prat();
        }) ||
        committentiAperti)
        return kNonDeterminabile;

    QList<qint32> attivita;
    if (!passoRataSaldo([&] {
            attivita.clear();
            const auto rs =
                snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaOperatore() +
                               QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita IN ") + g_TipoAttRendiconto +
                               QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM Corsi_Spese_Approvate)"));
            for (; !rs->eof(); rs->moveNext()) attivita.append(kl::CLng(rs->field(u"IdAttivita")));
        }))
        return kNonDeterminabile;

    double totale = 0;
    for (const qint32 id : attivita) {
        bool determinabile = true;
        double netto = 0;
        if (!passoRataSaldo([&] {
                g_IdAttivita = id;
                const double decurtazione = CalcolaImportoDecurtazioni(id);
                determinabile = decurtazione != -1;
                if (!determinabile) return;
                double quota = 0;
                if (!leggiImporto(RicavaQuotaPubblica(), &quota)) kl::raiseError(kl::err::TypeMismatch);
                netto = quota - decurtazione;
            }) ||
            !determinabile)
            return kNonDeterminabile;
        totale += netto;
    }

    double pagato = 0;
    if (!passoRataSaldo([&] {
            const kl::Variant somma =
                primoValoreONull(QStringLiteral("SELECT Sum(ImportoRata) FROM Pratica_Rata WHERE ") +
                                 condizionePraticaOperatore() + QStringLiteral(" AND DataStampaMandato Is Not Null"));
            pagato = somma.isNull() ? 0 : kl::CDbl(somma);
        }))
        return kNonDeterminabile;
    return kl::Format(kl::Variant(totale - pagato), QStringLiteral("#,##0.00"));
}

}  // namespace release_deductions

using namespace release_deductions;

double CalcolaImportoDecurtazioni(qint32 IdAttivita) {
    double importo = -1;
    kl::DebugRetry ripresa;
    ripresa.onError([](const kl::AppError& e) {
        erroreCritico(QStringLiteral("Errore in Form.DatiVerbale::cmbCorsi_Click :"), e);
    });
    if (!ripresa.run([&] { importo = importoDecurtazioni(IdAttivita); })) return -1;
    return importo;
}

bool DecurtazioniAttivitaAggiornate() {
    try {
        return ImportiDecurtazioniAggiornati(CalcolaImportoDecurtazioni);
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription());
        return false;
    }
}

bool CommittentiGestitiRicon_Prat() {
    try {
        return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                          QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                          QStringLiteral(" AND CommittentiGestitiRicon = 'N' AND TipoAttivita IN ") +
                          g_TipoAttRendiconto + QStringLiteral(" AND Nz(CodPercorso, 0) <> 3")) == 0;
    } catch (const kl::AppError& e) {
        erroreCritico(QStringLiteral("Errore in Form.DatiVerbale::CommittentiGestitiRicon_Prat :"), e);
        return false;
    }
}

void MemorizzaImportoDecurtazioni(qint32 IdAttivita, std::optional<double> importo) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("UPDATE Corsi SET ImportoDecurtazioni = ") +
                   (importo ? sqlNumero(kl::roundHalfEven(*importo, 2)) : QStringLiteral("Null")) +
                   QStringLiteral(" WHERE IdAttivita = ") + QString::number(IdAttivita),
               kl::FailOnError);
    transazione.commit();
}

QString Calc_RataSaldo() {
    const qint32 precedente = g_IdAttivita;
    struct Ripristino {
        qint32 valore;
        ~Ripristino() { g_IdAttivita = valore; }
    } ripristino{precedente};
    return rataSaldo();
}
