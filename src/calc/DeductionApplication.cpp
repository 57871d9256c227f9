#include "calc/DeductionApplication.h"

#include "calc/CharacteristicDeductions.h"
#include "core/ActivityLookups.h"
#include "core/CentsTolerance.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "core/DossierMacroCourses.h"

qint32 Monte_Ore_18 = 0;
qint32 Monte_Ore_60 = 0;
double g_RapportoMonteOre = 0;

namespace deduction_application_detail {

const QString kNonDeterminabileApplicazione = QStringLiteral("NON DETERMINABILE");

std::unique_ptr<kl::Recordset> corsiDelGruppo(const QString& tipo, qint32 principale) {
    return snapshotLocale(QStringLiteral("SELECT * FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                          QStringLiteral(" AND TipoAttivita = '") + tipo +
                          QStringLiteral("' AND IdCorsoPrincipale = ") + QString::number(principale));
}

qint32 oreArrotondate(double somma) { return kl::CLng(kl::Variant(somma)); }

double ricalcolo(qint32 idAttivita, bool conAllievi) {
    try {
        const QString decurtazione = RicavaDecurtazioniCaratteristiche();
        double d = 0;
        if (!leggiImporto(decurtazione, &d)) return -1;
        if (!conAllievi) return d;
        const QString quota = RicavaQuotaPubblica();
        g_IdCorsoPrincipaleCorrente = LeggiIdCorsoPrincipale(idAttivita);
        const QString monteOre = CalcolaMonteOre(g_IdCorsoPrincipaleCorrente);
        if (Monte_Ore_18 == 0 || Monte_Ore_60 == 0 || quota == kNonDeterminabileApplicazione ||
            monteOre == kNonDeterminabileApplicazione)
            return -1;
        const double q = kl::CDbl(kl::Variant(quota));
        const double t = DecurtazioneAllieviMacrocorso(g_IdCorsoPrincipaleCorrente);
        g_RapportoMonteOre = t;
        return d + (q - d) * t;
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in OkStampaDefinitiva - Ricalcolo decurtazioni :") + e.numberAndDescription(),
                   kl::vbCritical, QStringLiteral("ERRORE"));
        // Never equal to a stored deduction: a recalculation that failed
        // does not confirm one.
        return -1;
    }
}

}  // namespace deduction_application_detail

using namespace deduction_application_detail;

QString CalcolaMonteOre(qint32 IdCorsoPrincipale) {
    Monte_Ore_18 = 0;
    if (!EsistonoMacrocorsi()) {
        kl::MsgBox(righeMessaggio({
                       QStringLiteral("E' stata rilevata una situazione anomala nei dati"),
                       QStringLiteral("La direttiva selezionata prevede la decurtazione allievi ma non i Macrocorsi"),
                       QStringLiteral("E' necessario procedere all'aggiornamento della tabella 'Direttive' "),
                       QStringLiteral("(tramite lo scarico delle tabelle di decodifica)"),
                       QStringLiteral("Se dopo l'aggiornamento l'errore persiste, è necessario contattare "
                                      "l'assistenza"),
                       QStringLiteral("riportando questo messaggio."),
                       QStringLiteral("Si rende necessario terminare l'applicativo"),
                   }),
                   kl::vbInformation, QStringLiteral("Chiusura automatica di sicurezza."));
        kl::EndProgram();
    }
    double somma = 0;
    auto macro = corsiDelGruppo(QStringLiteral("M"), IdCorsoPrincipale);
    for (; !macro->eof(); macro->moveNext())
        somma += kl::CDbl(macro->field(u"TotOreIter")) * kl::CInt(macro->field(u"AllieviPrevisti"));
    macro->close();
    Monte_Ore_18 = oreArrotondate(somma);

    Monte_Ore_60 = 0;
    somma = 0;
    auto corsi = corsiDelGruppo(QStringLiteral("C"), IdCorsoPrincipale);
    for (; !corsi->eof(); corsi->moveNext()) {
        const kl::Variant rendicontato = corsi->field(u"Rendicontato");
        if (rendicontato.isNull() || kl::CStr(rendicontato) == QStringLiteral("N")) continue;
        for (const char16_t* campo : {u"RiconOre", u"RiconAllM", u"RiconAllF"})
            if (CampoInStringa(corsi->field(QStringView(campo)), QStringLiteral("str")).isEmpty())
                return kNonDeterminabileApplicazione;
        const int allievi =
            kl::CInt(kl::Variant(double(kl::CInt(corsi->field(u"RiconAllM")) + kl::CInt(corsi->field(u"RiconAllF")))));
        somma += kl::CDbl(corsi->field(u"RiconOre")) * allievi;
    }
    corsi->close();
    Monte_Ore_60 = oreArrotondate(somma);
    return QStringLiteral("I valori sono stati salvati nelle variabili Monte_Ore_18 e Monte_Ore_60");
}

double DecurtazioneAllieviMacrocorso(qint32 IdCorsoPrincipale) {
    if (!g_DecurtazioneAllievi) return 0;
    CalcolaMonteOre(IdCorsoPrincipale);
    return 0;
}

double ApplicaDecurtazioniImporto(double Importo, qint32 IdAttivita, qint32 IdCorsoPrincipale) {
    double risultato = Importo * CoefficienteDecurtazioneCaratteristiche(IdAttivita);
    const double t = DecurtazioneAllieviMacrocorso(IdCorsoPrincipale);
    if (t != 0) risultato = risultato - t * risultato;
    return risultato;
}

double RicalcolaDecurtazioniCorso(qint32 IdAttivita) { return ricalcolo(IdAttivita, true); }

double RicalcolaDecurtazioniCorsoSenzaAllievi(qint32 IdAttivita) { return ricalcolo(IdAttivita, false); }

bool ImportiDecurtazioniAggiornati(const std::function<double(qint32)>& calcolo) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT IdAttivita, ImportoDecurtazioni FROM Corsi WHERE TipoAttivita = 'C' AND NumPratica = ") +
        sqlTesto(g_NumPratica) + QStringLiteral(" AND Rendicontato = 'S' ORDER BY IdAttivita"));
    for (; !rs->eof(); rs->moveNext()) {
        g_IdAttivita = kl::CLng(rs->field(u"IdAttivita"));
        const kl::Variant memorizzato = rs->field(u"ImportoDecurtazioni");
        if (CampoInStringa(memorizzato, QStringLiteral("str")).isEmpty()) return false;
        if (!entroCentesimi(calcolo(g_IdAttivita), kl::CDbl(memorizzato), 1)) return false;
    }
    return true;
}

bool RicalcolaDecurtazioniPratica() {
    try {
        return ImportiDecurtazioniAggiornati(g_DecurtazioneAllievi ? RicalcolaDecurtazioniCorso
                                                                   : RicalcolaDecurtazioniCorsoSenzaAllievi);
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription());
        return false;
    }
}
